#pragma once
// The click event of the card views: raised with the card the view shows.
#include <memory>

#include "engine/event/Event.h"
#include "model/cards/CardRuntime.h"

class CardViewEvent : public engine::Event<std::shared_ptr<Kestrune::CardRuntime>> {};
