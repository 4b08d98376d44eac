/*
 * Hands the engine's own component classes to a registry in three batches: animation and drawing,
 * then user interface, then navigation and media.
 */
#include "engine/EngineComponents.h"

#include "engine/animation/Figure.h"
#include "engine/draw/Image.h"
#include "engine/draw/Particles.h"
#include "engine/media/AudioSource.h"
#include "engine/media/VideoPlayer.h"
#include "engine/navigation/Collider.h"
#include "engine/navigation/NavMesh.h"
#include "engine/scene/StateMachine.h"
#include "engine/text/Text.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Layout.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/TextInput.h"

namespace lumen {

void RegisterEngineComponents(Registry& registry) {
    // Figure derives from Animator but is listed in its own right, since `Add` is given just the
    // types named here.
    registry.Add<StateMachine, Animator, Figure, SortGroup, Mask, Image, Particles, Text>();
    registry.Add<Canvas, Layout, InputBlocker, Selectable, Button, Toggle, Slider, TextInput, ScrollView,
                 Carousel>();
    registry.Add<NavMesh, NavAgent, Collider, AudioSource, VideoPlayer>();
}

}  // namespace lumen
