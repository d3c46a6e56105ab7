#include "phone/app/EngineKeyboard.h"

#include "engine/input/Input.h"
#include "engine/ui/controls/InputField.h"
#include "phone/Phone.h"
#include "phone/web/WebService.h"

namespace phone {

bool TypeIntoEngineField(const std::string& text) {
  if (!engine::InputField::AnyEditing()) return false;
  engine::Input::QueueText(text);
  return true;
}

void FeedEngineKeyboard(Phone& phone) { phone.Web().SetFieldTyping(&TypeIntoEngineField); }

}  // namespace phone
