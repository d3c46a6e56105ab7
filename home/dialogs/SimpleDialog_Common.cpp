#include "home/dialogs/SimpleDialog_Common.h"

#include "home/dialogs/DialogContainer.h"

namespace dirudu {

std::shared_ptr<SimpleDialog_Common> SimpleDialog_Common::Builder::Create(engine::Ref<DialogContainer> container) {
    if (!container) container = DialogContainer::Instance();
    if (!container) return nullptr;
    container->Add(m_Dialog);
    return m_Dialog;
}

}  // namespace dirudu
