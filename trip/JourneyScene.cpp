/*
 * Runs the trip board: it builds the map, hero and cell models from a Location, then turns dice
 * rolls into walks and landings. PopulateWithInfo has to come first, since it sets the current
 * location and connects the dice. A roll passes from OnRoll through the server's answer to
 * OnRollAnswer, the dice throw, the hero's walk and ActionTileHandler, which starts the fights,
 * boxes and portals. The canvas is locked at the roll and unlocked by DiceControl on the dice's
 * idle event, once no landing is pending. Callbacks hold a Ref to the scene and test it, because
 * it may be gone when they run.
 */
#include "trip/JourneyScene.h"

#include <limits>

#include "battle/BattleStarter.h"
#include "campaign/CityTargets.h"
#include "campaign/worlds/PopupFinishLocation.h"
#include "core/art/GraphicCollection.h"
#include "core/controller/GameController.h"
#include "core/net/IOManager.h"
#include "engine/log/Log.h"
#include "engine/object/GameObject.h"
#include "engine/resources/Instantiate.h"
#include "model/events/EventRuntime.h"
#include "model/campaign/Location.h"
#include "model/campaign/Region.h"
#include "model/player/Player.h"
#include "model/player/ResourceRuntime.h"
#include "records/EventRecords.h"
#include "records/SearchRecords.h"
#include "records/WorldsRecords.h"
#include "trip/JourneyEntry.h"
#include "trip/TripBoardParts.h"
#include "trip/TripHero.h"
#include "trip/TripRegion.h"
#include "widgets/PopupUseItem.h"
#include "widgets/TimerUI.h"

using namespace Kestrune;

namespace {

std::shared_ptr<SearchRequestData> LocationRequest(const std::shared_ptr<Location>& location) {
    auto request = std::make_shared<SearchRequestData>();
    request->locationID = location ? location->ID : 0;
    return request;
}

// The flag arrives as text; text that cannot be read as a boolean counts as a failure.
bool Succeeded(const BaseResponse& answer) { return IOManager::ReadBooleanText(answer.Success).value_or(false); }

// Looks at the event's direct children only and keeps their order; inactive ones are left out.
std::vector<std::string> ShopRefs(const std::shared_ptr<EventRuntime>& event) {
    std::vector<std::string> refs;
    if (!event) return refs;
    for (const auto& child : event->Children)
        if (child && child->isActive && child->Type == "SHOP") refs.push_back(child->TypeRef);
    return refs;
}

GraphicCollection& Graphics() { return *GameController::Instance().graphics(); }

}  // namespace

// The idle listener is added here and not in PopulateWithInfo, so filling the board again does not
// add a second one.
void JourneySceneScript::Start() {
    engine::Ref<JourneySceneScript> self(this);
    if (dice) {
        dice->diceIdleEvent.AddListener([self] {
            if (self) self->DiceControl();
        });
    }
}

// Returns false for a missing location or map, in both cases before _currentLocation is set, so
// the board does not take on a location it cannot show.
bool JourneySceneScript::PopulateWithInfo(std::shared_ptr<Location> location) {
    if (!location) return false;
    // 1. Map.
    MapPrefab = Graphics().GetTripMapPrefab(location->RegionGraphicPartName, location->BackImageName);
    auto* map = MapPrefab ? engine::Instantiate<TripMapManagement>(MapPrefab, MapPlace.Get()) : nullptr;
    if (!map) {
        // Nothing sound to build without the map: say so and leave the board.
        GameController::Instance().ShowAlert(GameController::Instance().GetTranslate("The trip board cannot be loaded"));
        GameController::Instance().LoadScene<BaseScene>("City");
        return false;
    }
    _mapManager = map;
    _currentLocation = location;
    _boxModels.clear();
    _defenderModels.clear();
    _bossModels.clear();
    // 2. Hero template.
    HeroPrefab = Graphics().GetTripHeroPrefab("hero");
    // 3. Bless timer.
    for (const auto& timer : Player::Instance().Timers)
        if (timer && timer->ID == "BLESSED_TIME" && BlessedTimerUI) BlessedTimerUI->PopulateWithInfo(timer, true);
    // 4. Cells to waypoints, by place in the lists.
    tilesDictionary.clear();
    // Holds pointers into location->Cells, which stay valid because location is held and its cell
    // list is not changed during this call.
    std::vector<std::pair<const TripCell*, TripWaypoint*>> paired;
    // Stops at the shorter list: with 10 waypoints and 12 cells the last two cells get no waypoint
    // and so no model. A slot without a TripWaypoint is skipped without shifting the pairs after
    // it.
    for (size_t i = 0; i < map->Waypoints.size() && i < location->Cells.size(); ++i) {
        TripWaypoint* waypoint = map->Waypoints[i] ? map->Waypoints[i]->GetComponent<TripWaypoint>() : nullptr;
        if (!waypoint) continue;
        paired.emplace_back(&location->Cells[i], waypoint);
        // Keyed by the cell's own number, not by its index in the list.
        tilesDictionary[location->Cells[i].Cell] = waypoint;
    }
    // 5. Start: the paired cell the hero stands on; one matching no cell stands the hero at its place.
    int startIndex = -1;
    // Searches the paired cells only, since the hero needs a waypoint to stand on. With paired
    // cells 1, 2 and 4 and PlayerSteps 4, startIndex becomes 2.
    for (size_t i = 0; i < paired.size(); ++i)
        if (paired[i].first->Cell == location->PlayerSteps) {
            startIndex = int(i);
            break;
        }
    // The map's own hero place serves a hero who has not stepped on the board yet and one whose
    // cell has no waypoint.
    engine::Transform* parent = map->HeroPlace.Get();
    if (location->PlayerSteps >= 1 && startIndex >= 0) parent = paired[startIndex].second->transform();
    auto* hero = HeroPrefab ? engine::Instantiate<TripHeroManager>(HeroPrefab, parent) : nullptr;
    _heroManager = hero;
    if (hero) {
        // 6. The hero's table.
        hero->Waypoints.clear();
        // The hero gets its own table under the same cell numbers, because GoTile and MoveToTile
        // are later called with a cell number.
        for (auto& [cell, waypoint] : paired) hero->Waypoints[cell->Cell] = waypoint;
        // 7. Cameras.
        if (cameraManager) {
            cameraManager->HeroCamera = hero->HeroCamera;
            cameraManager->FreeLookCamera = map->FreeLookCamera;
        }
        // 8. Current tile.
        hero->CurrentTile = location->PlayerSteps < 1 || startIndex < 0 ? 0 : paired[startIndex].first->Cell;
    }
    // 9-12. Models.
    for (auto& [cell, waypoint] : paired) {
        // The cell's type and its box data must both be there; a cell typed BOX without box data
        // gets no model.
        if (cell->Type == TripCellType::BOX && cell->Box) {
            if (auto box = Graphics().GetTripBoxPrefab(cell->Box->GraphicPartName)) {
                engine::GameObject* copy = engine::Instantiate(box, waypoint->SpawnPoint ? waypoint->SpawnPoint.Get() : waypoint->transform());
                auto* model = copy ? copy->GetComponent<TripBoxModel>() : nullptr;
                if (model) {
                    model->SetState(cell->Box->Obtained);
                    _boxModels[cell->Cell] = model;
                } else {
                    engine::Log::Write("No SCRIPT on box " + cell->Box->GraphicPartName);
                }
            }
        }
        // A defeated defender gets no model, so a board opened after the win does not show it
        // again.
        if (cell->Type == TripCellType::DEFENDER && cell->Defender && !cell->Defender->Defeated && defenderPrefab) {
            engine::Transform* at = waypoint->DefenderPoint ? waypoint->DefenderPoint.Get() : waypoint->transform();
            _defenderModels[cell->Cell] = engine::Instantiate(defenderPrefab, at);
        }
        if (cell->Type == TripCellType::BOSS && cell->Boss && cell->Boss->Available) {
            if (auto boss = Graphics().GetBossSoloModel(cell->Boss->GraphicPartName)) {
                engine::Transform* at = waypoint->BossPoint ? waypoint->BossPoint.Get() : waypoint->transform();
                _bossModels[cell->Cell] = engine::Instantiate(boss, at);
            }
        }
        // Portal effects share _defenderModels with the defenders. A cell has one Type, so a
        // single cell fills at most one of the two.
        if (cell->Type == TripCellType::PORTAL && map->PS_Teleport)
            _defenderModels[cell->Cell] = engine::Instantiate(map->PS_Teleport, waypoint->transform());
    }
    // 13-14. Event and shops buttons.
    engine::Ref<JourneySceneScript> self(this);
    if (eventButton) {
        eventButton->gameObject()->SetActive(location->inGameEvent != nullptr);
        // Old listeners go first, so that filling the board again leaves one handler on each
        // button.
        eventButton->onClick.RemoveAllListeners();
        eventButton->onClick.AddListener([self] {
            if (self) self->OnEventClick();
        });
    }
    if (shopsButton) {
        // An event alone is not enough: the button shows only when the event has at least one
        // active shop.
        shopsButton->gameObject()->SetActive(!ShopRefs(location->inGameEvent).empty());
        shopsButton->onClick.RemoveAllListeners();
        shopsButton->onClick.AddListener([self] {
            if (self) self->OnShopsClick();
        });
    }
    // 15. Dice.
    if (dice) {
        // Without this a second fill would leave two listeners, and one throw would send two roll
        // requests.
        dice->diceRollEvent.RemoveAllListeners();
        dice->diceRollEvent.AddListener([self] {
            if (self) self->OnRoll();
        });
    }
    // 16. The landing of the cell the hero stands on.
    for (const auto& cell : location->Cells)
        if (cell.Cell == location->PlayerSteps) {
            // Also run when the board opens, so an unopened box, an undefeated defender or a
            // portal under the hero is taken up without a new roll, and a board at its end shows
            // the finish popup again.
            ActionTileHandler(cell);
            break;
        }
    return true;
}

// Locks the board, then asks the server for a roll if the player can pay for the step. The paths
// that end without a walk reset the dice, as that is what gives the board back.
void JourneySceneScript::OnRoll() {
    ActivateUiCanvas(false);
    if (!_currentLocation) return;
    Player& player = Player::Instance();
    // A missing stat counts as 0. With a StepCost of 5, an endurance of 4 opens the bottle popup
    // and 5 sends the roll; nothing is deducted here.
    int endurance = 0;
    if (auto* stat = player.namedStats.Find("ENDURANCE"); stat && *stat) endurance = (*stat)->EffectiveValue();
    if (endurance < _currentLocation->StepCost) {
        if (dice) dice->Reset();
        OpenPopup<PopupUseItem>("PopUpUseItem", [](PopupUseItem* popup) {
            if (!popup) return;
            auto bottle = std::make_shared<ResourceRuntime>("Endurance bottle", 1, 0, std::numeric_limits<int>::max(), true);
            auto& controller = GameController::Instance();
            popup->PopulateWithInfo(bottle, controller.GetTranslate("Not enough Energy. Please use Bottle of Energy"),
                                    controller.GetTranslate("Drink"), UseItemTypes::BUY_AND_USE);
        });
        return;
    }
    engine::Ref<JourneySceneScript> self(this);
    IOManager::Instance().SendNewRequest<TripRollResponse>(
        "/api/TripRoll", LocationRequest(_currentLocation),
        [self](std::shared_ptr<TripRollResponse> answer) {
            if (self) self->OnRollAnswer(*answer);
        },
        false,
        [self] {
            // No answer to go on: the dice's reset gives the board back, as for a refused roll.
            if (self && self->dice) self->dice->Reset();
        });
}

// A roll other than 0 throws the dice and walks the hero to the cell; a roll of 0 handles the
// landing on the spot, with no walk.
void JourneySceneScript::OnRollAnswer(const TripRollResponse& answer) {
    // A success without a cell has nowhere to go: a failure.
    if (!Succeeded(answer) || !answer.Cell) {
        if (dice) dice->Reset();
        return;
    }
    // Copied, because the walk and the landing run after this function has returned and the answer
    // may be gone by then.
    TripCell cell = *answer.Cell;
    engine::Ref<JourneySceneScript> self(this);
    auto walk = [self, cell] {
        if (!self) return;
        auto land = [self, cell](int) {
            if (!self) return;
            // The landing goes before the reset: a box or portal raises pendingLandings_ here, and
            // the idle that follows the reset must already see it, or DiceControl would unlock the
            // board during the request.
            self->ActionTileHandler(cell);
            if (self->dice) self->dice->Reset();
        };
        // Without a hero the landing happens at once, so the roll still ends and the dice are
        // reset.
        if (self->_heroManager) self->_heroManager->GoTile(cell.Cell, land);
        else land(cell.Cell);
    };
    if (answer.Roll != 0 && dice) {
        engine::Log::Write("DICE ROLL > 0");
        // A new event for each throw, so the listener of an earlier roll cannot start a second
        // walk.
        auto event = std::make_shared<engine::Event<>>();
        event->AddListener(walk);
        dice->DiceThrow(answer.Roll, event);
    } else if (answer.Roll != 0) {
        // No dice to throw: the walk alone.
        walk();
    } else {
        // Here the reset may come first: a box or portal landing locks the canvas again itself.
        if (dice) dice->Reset();
        ActionTileHandler(cell);
    }
}

// Carries out whatever the cell holds. The steps do not exclude one another: a last cell with an
// unopened box opens the finish popup and also sends the box request. Fights are skipped when
// there is no battle launcher.
void JourneySceneScript::ActionTileHandler(const TripCell& cell) {
    if (!_currentLocation) return;
    engine::Ref<JourneySceneScript> self(this);
    // A copy of the pointer, so the callbacks below keep working with the board that was landed
    // on.
    auto location = _currentLocation;
    const int number = cell.Cell;
    // 1. Finish.
    if (cell.Cell >= location->TotalSteps) {
        // With TotalSteps 20, cell 20 opens this popup and cell 19 does not.
        OpenPopup<PopupFinishLocation>("PopupFinishLocation", [self, location](PopupFinishLocation* popup) {
            if (!popup) return;
            popup->PopulateWithTripInfo(location);
            if (popup->okButton)
                popup->okButton->onClick.AddListener([self] {
                    if (self) self->OnHomeButtonClicked();
                });
        });
    }
    auto& launcher = GameController::Instance().BattleStarter;
    // 2. Defender.
    if (cell.Defender && !cell.Defender->Defeated && launcher) {
        BattleRequest request;
        request.enemyID = cell.Defender->ID;
        request.enemyType = "TripDefender";
        auto after = std::make_shared<BattleLauncher::AfterBattleEvent>();
        after->AddListener([self, number] {
            // The controller holds the launcher by its base type; CurrentBattle is read from
            // BattleStarter, so any other launcher gives no battle and the defender's model stays.
            auto* starter = dynamic_cast<BattleStarter*>(GameController::Instance().BattleStarter.get());
            auto battle = starter ? starter->CurrentBattle : nullptr;
            // The defender's model goes only when the battle has its result set.
            if (self && battle && battle->result) {
                auto it = self->_defenderModels.find(number);
                // Only a model that is there is destroyed.
                if (it != self->_defenderModels.end()) {
                    if (it->second) engine::Object::Destroy(it->second.Get());
                    self->_defenderModels.erase(it);
                }
            }
            // Done even when the board is gone, so the battle's listeners are cleared either way.
            if (battle && battle->isBattlePlayed) battle->isBattlePlayed->RemoveAllListeners();
        });
        launcher->PrepareBattle(request, *cell.Defender, after);
    }
    // 3. Wandering boss.
    if (cell.Boss && cell.Boss->Available && launcher) {
        BattleRequest request;
        request.enemyID = cell.Boss->ID;
        request.enemyType = "TripWanderingBoss";
        auto after = std::make_shared<BattleLauncher::AfterBattleEvent>();
        after->AddListener([self, number] {
            auto* starter = dynamic_cast<BattleStarter*>(GameController::Instance().BattleStarter.get());
            auto battle = starter ? starter->CurrentBattle : nullptr;
            // Unlike the defender, the boss loses its model whatever the battle's result, even
            // when no battle is found.
            if (self) {
                auto it = self->_bossModels.find(number);
                if (it != self->_bossModels.end()) {
                    if (it->second) engine::Object::Destroy(it->second.Get());
                    self->_bossModels.erase(it);
                }
            }
            if (battle && battle->isBattlePlayed) battle->isBattlePlayed->RemoveAllListeners();
        });
        launcher->PrepareBattle(request, *cell.Boss, after);
    }
    // 4. Box.
    if (cell.Type == TripCellType::BOX && cell.Box && !cell.Box->Obtained) {
        // Counted before the request is sent, so the board counts as busy from the start. While
        // the scene lives, the answer and the failure callback each end in LandingDone, which
        // takes this one off again.
        ++pendingLandings_;
        ActivateUiCanvas(false);
        IOManager::Instance().SendNewRequest<EmptyResponse>(
            "/api/TripObtainBox", LocationRequest(location), [self, number](std::shared_ptr<EmptyResponse> answer) {
                if (!self) return;
                if (Succeeded(*answer)) {
                    auto it = self->_boxModels.find(number);
                    // A cell whose box has no model: nothing to open.
                    if (it != self->_boxModels.end() && it->second) it->second->OpenChest();
                }
                // Also reached after a refusal; otherwise the count would stay up and the board
                // stay locked.
                self->LandingDone();
            },
            false,
            [self] {
                if (self) self->LandingDone();
            });
    }
    // 5. Portal.
    if (cell.Type == TripCellType::PORTAL) {
        ++pendingLandings_;
        ActivateUiCanvas(false);
        IOManager::Instance().SendNewRequest<TripRollResponse>(
            "/api/TripApplyPortal", LocationRequest(location), [self](std::shared_ptr<TripRollResponse> answer) {
                if (!self) return;
                if (!Succeeded(*answer) || !answer->Cell) {
                    self->LandingDone();
                    return;
                }
                // Copied for the same reason as in OnRollAnswer: the move ends after the answer's
                // callback has returned.
                TripCell destination = *answer->Cell;
                auto arrive = [self, destination](int) {
                    if (!self) return;
                    // The new cell is handled before this landing is closed. For a portal leading
                    // to a box the count goes 1, 2, back to 1, and reaches 0 only with the box's
                    // answer. In the other order it would reach 0 between the two and reset the
                    // dice too early.
                    self->ActionTileHandler(destination);
                    self->LandingDone();
                };
                if (self->_heroManager) self->_heroManager->MoveToTile(destination.Cell, arrive);
                else arrive(destination.Cell);
            },
            false,
            [self] {
                if (self) self->LandingDone();
            });
    }
}

void JourneySceneScript::LandingDone() {
    // The test keeps a surplus call from taking the count below zero.
    if (pendingLandings_ > 0) --pendingLandings_;
    // The last landing is over: the dice's idle gives the board back.
    if (pendingLandings_ == 0 && dice) dice->Reset();
}

// Runs when the dice fall idle. With a popup open or opening it hides the dice, which Update shows
// again later, and it unlocks the canvas only if no landing is pending.
void JourneySceneScript::DiceControl() {
    if (currentPopup() || isPopupOpeningNow) {
        if (dice) dice->gameObject()->SetActive(false);
    }
    // Still moving or waiting on a landing: stay locked.
    if (landingPending()) return;
    ActivateUiCanvas(true);
}

// Locks or unlocks the canvas group, the dice and the canvas object together. A lock also switches
// the canvas object off, so whatever locks the board needs a path back to DiceControl.
void JourneySceneScript::ActivateUiCanvas(bool active) {
    if (auto* group = GetCanvasGroup()) {
        group->interactable = active;
        group->blocksRaycasts = active;
    }
    if (dice) dice->blockRayCasts = active;
    if (auto* c = GetCanvas(); c && c->gameObject()->activeSelf() != active) c->gameObject()->SetActive(active);
    // Unlocking also makes the current popup fully opaque again.
    if (active)
        if (Popup* popup = currentPopup(); popup && popup->canvasGroup) popup->canvasGroup->alpha = 1;
}

void JourneySceneScript::Update() {
    if (!dice) return;
    auto* c = GetCanvas();
    const bool canvasOn = c && c->gameObject()->activeInHierarchy();
    // The order of these two tests matters: while a popup is opening there may be no current popup
    // yet, so this line can show the dice, and the next one hides them again in the same frame.
    if (!currentPopup() && canvasOn && !dice->gameObject()->activeSelf()) dice->gameObject()->SetActive(true);
    if (isPopupOpeningNow && dice->gameObject()->activeSelf()) dice->gameObject()->SetActive(false);
}

void JourneySceneScript::OnUpdateButtonClick() {
    if (!_currentLocation) return;
    // The popup and the request keep this board, even if _currentLocation changes before the
    // click.
    auto previous = _currentLocation;
    auto price = previous->refreshPrice;
    // A price of no type: a zero-amount stand-in.
    const std::string type = price ? price->type : std::string();
    std::shared_ptr<ResourceRuntime> item;
    if (auto* held = Player::Instance().namedResources.Find(type); held && *held) item = *held;
    if (!item) item = std::make_shared<ResourceRuntime>(type, 0, 0, 0, false);
    // Without a price the popup shows an amount of 0, with the item itself standing in for the
    // price.
    const int amount = price ? price->Amount() : 0;
    OpenPopup<PopupUseItem>("PopupUseItem", [item, price, amount, previous](PopupUseItem* popup) {
        if (!popup) return;
        popup->PopulateWithInfo(item, item->description, "", UseItemTypes::BUY_AND_USE);
        if (popup->BuyPrice) {
            popup->BuyPrice->gameObject()->SetActive(true);
            popup->BuyPrice->PopulateWithCustomItemPrice(price ? price : item, amount);
        }
        if (popup->Message) popup->Message->text = GameController::Instance().GetTranslate("#TRIP REFRESH DESCRIPTION#");
        if (!popup->UseButton) return;
        // Drops any listener already on the button, so a click sends the refresh and nothing else.
        popup->UseButton->onClick.RemoveAllListeners();
        engine::Ref<PopupUseItem> self(popup);
        popup->UseButton->onClick.AddListener([previous, self] {
            IOManager::Instance().SendNewRequest<TripRefreshResponse>(
                "/api/TripRefresh", LocationRequest(previous), [previous, self](std::shared_ptr<TripRefreshResponse> answer) {
                    // A refusal leaves the popup open and the board as it is.
                    if (!Succeeded(*answer) || !answer->Location) return;
                    auto board = std::make_shared<Location>(*answer->Location);
                    // The price, the event and the region's graphic name are carried over from the
                    // old board, whatever the answer holds. This must happen before OpenBoard,
                    // because BundlesOf builds the map's bundle name from RegionGraphicPartName.
                    board->refreshPrice = previous->refreshPrice;
                    board->inGameEvent = previous->inGameEvent;
                    board->RegionGraphicPartName = previous->RegionGraphicPartName;
                    // The popup may have been closed in the meantime; the new board opens all the
                    // same.
                    if (self) self->Close();
                    JourneyEntry::OpenBoard(board);
                });
        });
    });
}

// Asks for the trip regions and shows the first one in a popup over the board. A refusal or an
// empty list leads to the city instead.
void JourneySceneScript::OnHomeButtonClicked() {
    engine::Ref<JourneySceneScript> self(this);
    IOManager::Instance().SendNewRequest<ShowTripRestonse>(
        "/api/TripShowRegions", std::make_shared<SimpleData>(), [self](std::shared_ptr<ShowTripRestonse> answer) {
            if (self && Succeeded(*answer) && answer->Regions && !answer->Regions->empty()) {
                // Copied into a pointer of its own, which the popup's callback can hold after the
                // answer is released.
                auto region = std::make_shared<Region>(answer->Regions->front());
                self->OpenPopup<PopupTripRegion>("PopupTripRegion", [region](PopupTripRegion* popup) {
                    if (!popup) return;
                    popup->PopulateWithInfo(region);
                    if (popup->homeButton) popup->homeButton->gameObject()->SetActive(true);
                });
                return;
            }
            GameController::Instance().LoadScene<BaseScene>("City");
        });
}

void JourneySceneScript::OnInventoryClick() {
    Kestrune::CityTargets::OpenPopup(*this, "PopupInventory", "the inventory", [](Popup* popup) {
        if (popup) CityHooks::PopulateInventory(popup);
    });
}

void JourneySceneScript::AddBlessButtonOnClick() {
    std::shared_ptr<ResourceRuntime> bless;
    if (auto* found = Player::Instance().namedResources.Find("Bless"); found && *found) bless = *found;
    const bool missing = !bless;
    // No blessing held: a zero-amount stand-in, with nothing to send.
    if (missing) bless = std::make_shared<ResourceRuntime>("Bless", 0, 0, 0, false);
    std::shared_ptr<TimerRuntime> timer = BlessedTimerUI ? BlessedTimerUI->Timer : nullptr;
    OpenPopup<PopupUseItem>("PopupUseItem", [bless, missing, timer](PopupUseItem* popup) {
        if (!popup) return;
        popup->PopulateWithInfo(bless, bless->description, "", UseItemTypes::BUY_AND_USE);
        if (popup->Message)
            popup->Message->text = bless->description + GameController::Instance().GetTranslate("Use it to activate Bonus!");
        // The popup shows a running time only if the board's own timer display was given a timer.
        if (timer && popup->Timer) {
            popup->Timer->PopulateWithInfo(timer, false);
            engine::Log::Write("Timers Player timers count = " + std::to_string(Player::Instance().Timers.size()));
        }
        if (missing && popup->UseButton) popup->UseButton->interactable = false;
    });
}

void JourneySceneScript::HeroDoStep(int step) {
    if (_heroManager) _heroManager->DoStep(step);
}

void JourneySceneScript::OnEventClick() {
    auto event = _currentLocation ? _currentLocation->inGameEvent : nullptr;
    if (!event) return;
    auto request = std::make_shared<ShowEventRequest>();
    request->eventID = event->Id;
    engine::Ref<JourneySceneScript> self(this);
    IOManager::Instance().SendNewRequest<ShowEventsResponse>(
        "api/ShowEvent", request, [self, event](std::shared_ptr<ShowEventsResponse> answer) {
            // The event object is shared with the location, so it is updated even if the board is
            // gone. An answer without an event still opens the popup, with the data already held.
            if (answer->Event) event->UpdateData(*answer->Event);
            if (!self) return;
            CityTargets::OpenPopup(*self, "PopupEventLeadboard", "the events", [event](Popup* popup) {
                if (popup) CityHooks::PopulateEventLeadboard(popup, event);
            });
        });
}

void JourneySceneScript::OnShopsClick() {
    // Read at the click and not kept from PopulateWithInfo, so shops changed in the event since
    // the board was filled are taken into account.
    auto refs = ShopRefs(_currentLocation ? _currentLocation->inGameEvent : nullptr);
    CityTargets::OpenPopup(*this, "PopupShop", "the shop", [refs](Popup* popup) {
        if (popup) CityHooks::PopulateWithShopByList(popup, refs, "");
    });
}
