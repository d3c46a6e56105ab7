/*
 * The shared start step, which hands over to the derived class's Play.
 */
#include "ui/music/AudioAssistant.h"

namespace dirudu {

void AudioAssistant::Start() {
    if (_isAutoPlay) Play();
}

}  // namespace dirudu
