#pragma once
// The scene "Gallery": every card type of the game as a 3D card at its first tier, a page of
// CardHolders at a time, ordered by rarity, with next and previous page buttons and "Page k / N".
// A tap on a card opens the card info popup for it. A last page with fewer cards than holders is
// counted and shows the cards it has; the other holders stay empty. A player who is not logged in
// gets the static data first, behind "PopupLoading". Main loop only.
#include <memory>
#include <vector>

#include "core/controller/BaseScene.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "engine/resources/Template.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "model/cards/CardRuntime.h"

class CardLibraryScene : public BaseScene {
public:
    std::vector<std::shared_ptr<Kestrune::CardRuntime>> CardsLib;
    std::vector<engine::Ref<engine::GameObject>> CardHolders;
    engine::Template cardTemplate;  // a Card3D
    int currentPage = 0;
    int PagesCount = 0;
    engine::Ref<engine::Text> PageText;
    engine::Ref<engine::Button> NextPage;
    engine::Ref<engine::Button> PrivPage;
    engine::Ref<engine::Button> HomeButton;

    int CurrentPage() const { return currentPage; }
    void SetCurrentPage(int value);

    void PopulateOnePageWithInfo(int page);
    void CleanUpCardHolders();

    void Start() override;

    static void RegisterScene();

private:
    void BuildCatalogue();
    void ShowPageText();
};
