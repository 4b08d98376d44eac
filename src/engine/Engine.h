#pragma once

// What nearly every component's source file needs.

#include <algorithm>

#include "engine/Application.h"
#include "engine/animation/Figure.h"
#include "engine/content/Description.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Strings.h"
#include "engine/draw/Image.h"
#include "engine/media/Sound.h"
#include "engine/scene/Manager.h"
#include "engine/scene/StateMachine.h"
#include "engine/scene/World.h"
#include "engine/system/Preferences.h"
#include "engine/text/Localization.h"
#include "engine/text/Text.h"
#include "engine/time/Tween.h"
#include "engine/ui/Control.h"
