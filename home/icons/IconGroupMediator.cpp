#include "home/icons/IconGroupMediator.h"

#include "engine/core/SceneObject.h"
#include "home/icons/pages/ScrolleViewController.h"

namespace dirudu {

void IconGroupMediator::MoveToNextPage() {
    if (m_ScrolleViewController) m_ScrolleViewController->MoveToNext();
}

void IconGroupMediator::MoveToLastPage() {
    if (m_ScrolleViewController) m_ScrolleViewController->MoveToLast();
}

}  // namespace dirudu
