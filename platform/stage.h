#pragma once

// Everything that a screen is written with.

#include "platform/Application.h"
#include "platform/actions/actions.h"
#include "platform/audio/Audio.h"
#include "platform/base/Value.h"
#include "platform/base/chance.h"
#include "platform/base/log.h"
#include "platform/base/shared.h"
#include "platform/base/text.h"
#include "platform/render/pictures.h"
#include "platform/scene/Director.h"
#include "platform/scene/Sprite.h"
#include "platform/storage/Settings.h"
#include "platform/ui/Label.h"
#include "platform/ui/Menu.h"
