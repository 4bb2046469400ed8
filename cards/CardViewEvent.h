#pragma once
// The click event of the card views: raised with the card the view shows.
#include <memory>

#include "model/cards/CardRuntime.h"
#include "engine/event/Event.h"

class CardViewEvent : public engine::Event<std::shared_ptr<Kestrune::CardRuntime>> {};
