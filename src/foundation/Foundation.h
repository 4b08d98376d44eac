#pragma once

// The managers that nearly every screen of the game talks to.

#include "foundation/bus/MessageManager.h"
#include "foundation/data/HotelDataController.h"
#include "foundation/data/LevelDataController.h"
#include "foundation/data/SmallTables.h"
#include "foundation/remote/FirebaseServiceController.h"
#include "foundation/save/DataController.h"
#include "foundation/scenes/SceneController.h"
#include "foundation/util/Search.h"
#include "foundation/util/Utils.h"
#include "platform/remote/Analytics.h"
