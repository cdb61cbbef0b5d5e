#pragma once

#include "ui/faces/Face.h"

/// The plain icon of an award of the tables, by its `GameData::E_Data_AwardType`, with its count when that is above 0.
/// A badge shows no count. Null for an unknown type or id.
Face* createAwardFace(int awardType, int id, int count = 0);
