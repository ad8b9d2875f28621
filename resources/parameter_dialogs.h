// The two parameter dialogs and the numbers of their controls.
#pragma once

#include "resources/templates.h"

// "DIALOG_3", Aircraft Properties: the capability flags, then the edit boxes.
enum PropertiesControl {
  kIdRetracts = 3001,
  kIdBiplane = 3002,
  kIdTailDragger = 3003,
  kIdEjector = 3004,
  kIdFlaps = 3005,
  kIdAirbrakes = 3006,
  kIdAutopilot = 3007,
  kIdDryWeight = 3009,
  kIdAirframeDrag = 3010,
  kIdUcDrag = 3011,
  kIdAirbrakeDrag = 3012,
  kIdDihedral = 3013,
  kIdIncidence = 3014,
  kIdEfficiency = 3015,
  kIdStallAngle = 3016,
  kIdControlPower = 3017,
  kIdRollInertia = 3018,
  kIdPitchInertia = 3019,
  kIdCargo = 3020,
  kIdHighSpeed = 3021,
  kIdMaxCeiling = 3022,
};

// "DIALOG_7", Power Plant: engine type and options, then the edit boxes.
enum PowerPlantControl {
  kIdProp = 7001,
  kIdJet = 7003,
  kIdAfterburner = 7004,
  kIdVectoredThrust = 7005,
  kIdNumEngines = 7006,
  kIdMaxVectorAngle = 7007,
  kIdFuelWeight = 7009,
  kIdFuelConsumption = 7014,
  kIdIdleThrust = 7018,
  kIdMaxThrust = 7020,
  kIdAfterburnerThrust = 7021,
  kIdRestartHeight = 7022,
};

extern const DialogTemplate kDialog3;  // "DIALOG_3": Aircraft Properties
extern const DialogTemplate kDialog7;  // "DIALOG_7": Power Plant
