#pragma once
// A scene component that does nothing on this platform.
#include "engine/object/Behaviour.h"

class iOSPushInit : public engine::Behaviour {};
