#pragma once

// Every kind of widget and the layout loader, for the source files of screens.

#include "engine/ui/Button.h"
#include "engine/ui/EffectBox.h"
#include "engine/ui/ImageBox.h"
#include "engine/ui/Layouts.h"
#include "engine/ui/NumberText.h"
#include "engine/ui/Panel.h"
#include "engine/ui/ProgressBar.h"
#include "engine/ui/ScrollArea.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextEntry.h"
