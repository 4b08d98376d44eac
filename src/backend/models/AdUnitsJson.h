/*
 * Gives both ad unit types their JSON fields, apart from their declarations.
 */
#pragma once

#include "backend/models/AdUnits.h"
#include "platform/Json.h"

namespace lumen::Zenq {

LUMEN_JSON_RECORD(MAXAdUnit, adName, adUnitId, adFormat)
LUMEN_JSON_RECORD(AdmobAdUnit, adName, adUnitId, adFormat)

}  // namespace lumen::Zenq
