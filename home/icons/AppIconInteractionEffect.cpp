/*
 * Binds the pointer motion to one icon; a missing icon counts as uncarried.
 */
#include "home/icons/AppIconInteractionEffect.h"

#include "home/icons/AppIcon.h"

namespace dirudu {

void AppIconInteractionEffect::Subscribe() { SubscribeTo(appIcon); }

bool AppIconInteractionEffect::IsCarried() const { return appIcon && appIcon->IsPickedUp(); }

}  // namespace dirudu
