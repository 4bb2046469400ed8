/*
 * Fills the offer popup and its tier rows from a shop lot, or from a login offer that may carry a
 * lot, and turns a click on the buy button into a call to the purchase bridge. Filling a login
 * offer runs the lot fill first and then overwrites title, text and picture, so that order
 * matters. The picture counter is shared by both fills and decides which picture may still appear.
 * The popup closes later, when the bought event names the lot on show. The builders at the end
 * create the object trees that the fill code relies on.
 */
#include "shop/PopupOfferInfo.h"

#include <algorithm>
#include <cctype>

#include "core/art/GraphicCollection.h"
#include "core/controller/GameController.h"
#include "core/controller/UiBuild.h"
#include "core/popups/PopupFrame.h"
#include "engine/log/Log.h"
#include "engine/object/RectTransform.h"
#include "engine/resources/Instantiate.h"
#include "engine/resources/Resources.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"
#include "model/config/GameConfiguration.h"
#include "model/player/Player.h"
#include "shop/IapManager.h"

using Kestrune::GameController;
using Kestrune::Shop::RuntimeOfferLot;

namespace {

// True for an empty string too, since all_of holds on an empty range. The unsigned char parameter
// matters: isspace is undefined for negative values, which bytes of non-ASCII text can be where
// char is signed.
bool IsBlank(const std::string& s) {
    return std::all_of(s.begin(), s.end(), [](unsigned char c) { return std::isspace(c); });
}

void Show(engine::GameObject* go, bool on) {
    if (go) go->SetActive(on);
}
// Switches the holder around the text, so whatever else sits in that holder goes with it.
void ShowParent(engine::Text* text, bool on) {
    if (!text) return;
    engine::Transform* parent = text->transform()->parent();
    if (parent) parent->gameObject()->SetActive(on);
}

void ClearChildren(engine::GameObject* holder) {
    if (!holder) return;
    engine::Transform* t = holder->transform();
    // Counting down keeps the remaining indexes valid even if a destroyed child leaves its parent
    // at once.
    for (int i = t->childCount() - 1; i >= 0; --i)
        if (engine::Transform* child = t->GetChild(i)) engine::Object::Destroy(child->gameObject());
}

// Shows a picture without starting a download. If the collection has none for this part, the image
// keeps what it had. The colour is set to white because the popup builds its picture with alpha 0,
// and it would otherwise stay invisible.
void ShowOfferPicture(engine::Image* picture, const std::string& graphicPart) {
    auto* graphics = GameController::Instance().graphics();
    if (!picture || !graphics) return;
    auto art = graphics->GetOfferImageUI(graphicPart);
    if (!art.picture) return;
    picture->sprite = art.picture;
    picture->material = art.material;
    picture->color = engine::Color::white();
}

}  // namespace

namespace Kestrune {

// The two texts are switched differently: the store price by its own object, the premium price by
// its parent. Each branch hides the other price, so a popup refilled with another lot doesn't show
// both.
void FillOfferPrice(const Shop::RuntimeOfferLot& lot, engine::Text* price, engine::Text* priceInGems) {
    if (lot.PaidWithPremium()) {
        if (price) price->gameObject()->SetActive(false);
        ShowParent(priceInGems, true);
        if (priceInGems) priceInGems->SetText(std::to_string(lot.PriceInPremium));
        return;
    }
    auto* store = Shop::IapManager::controller();
    const auto* product = store ? store->FindProduct(lot.purchaseID) : nullptr;
    // No store yet, an unknown product and a product without data all end here, before either text
    // is touched. On a newly built popup that means an empty price and a hidden premium holder.
    if (!product || !product->hasData) return;
    if (price) {
        price->gameObject()->SetActive(true);
        price->SetText(product->localizedPriceString);
    }
    ShowParent(priceInGems, false);
}

}  // namespace Kestrune

void OfferTierUI::PopulateWithInfo(std::shared_ptr<RuntimeOfferLot> lot) {
    offerLot = lot;
    if (!lot) return;
    if (nameText)
        nameText->SetText(GameController::Instance().GetTranslate("Level") + " " + std::to_string(lot->Level));
    // Price comes before the content check, so a row without a reward holder still gets its level
    // and price.
    Kestrune::FillOfferPrice(*lot, priceText.Get(), priceInGemsText.Get());
    ClearChildren(content.Get());
    if (!content) return;
    // Fixed rewards come first, then possible ones, in one row of icons at 70% size.
    for (const auto* list : {&lot->StaticRewards, &lot->PossibleRewards})
        for (const auto& reward : *list)
            if (auto* icon = Kestrune::PopupFrame::AddResourceIcon(rewardIcon, content->transform(), reward))
                icon->transform()->localScale = {0.7f, 0.7f, 0.7f};
}

void PopupOfferInfo::LoadPicture(const std::string& graphicPart) {
    auto* graphics = GameController::Instance().graphics();
    if (!graphics) return;
    // Each load takes a new number, and the callback keeps its own copy to compare. If offer A
    // starts load 1 and offer B load 2 before A's bundle arrives, A's callback finds 2 instead of
    // 1 and leaves the picture alone.
    const int load = ++pictureLoads_;
    engine::Ref<PopupOfferInfo> self(this);
    graphics->UpdateBundles(graphics->offersBundle + graphicPart, [self, load, graphicPart](bool) {
        PopupOfferInfo* popup = self.Get();
        auto* art = GameController::Instance().graphics();
        // The popup may have been destroyed during the download, so the reference is resolved
        // again here, as is the graphics collection. The callback's flag is ignored; whether a
        // picture is found decides.
        if (!popup || popup->pictureLoads_ != load || !popup->Picture || !art) return;
        auto image = art->GetOfferImageUI(graphicPart);
        if (!image.picture) return;
        popup->Picture->sprite = image.picture;
        popup->Picture->material = image.material;
        engine::Tweens::ColorTo(popup->Picture.Get(), engine::Color::white(), 0.7f);
    });
}

// Can run repeatedly on one popup: reward holders, tier rows and the buy listener are cleared
// before being filled again. A null lot changes nothing.
void PopupOfferInfo::PopulateWithInfo(std::shared_ptr<RuntimeOfferLot> lot) {
    if (!lot) return;
    Lot = lot;
    if (Name) Name->SetText(lot->name);
    if (Description) Description->SetText(lot->Description);
    LoadPicture(lot->graphicPart);

    const bool fixed = !lot->StaticRewards.empty();
    Show(StaticRewardsText.Get(), fixed);
    Show(StaticRewardsContent.Get(), fixed);
    if (fixed) AddRewards(lot->StaticRewards, StaticRewardsContent.Get());
    const bool possible = !lot->PossibleRewards.empty();
    Show(PossibleRewardsText.Get(), possible);
    Show(PossibleRewardsContent.Get(), possible);
    if (possible) AddRewards(lot->PossibleRewards, PossibleRewardsContent.Get());

    if (BuyButton) BuyButton->gameObject()->SetActive(true);
    Kestrune::FillOfferPrice(*lot, Price.Get(), PriceInGems.Get());
    engine::Log::Write("Lot Mark Is = " + lot->Mark + " Linked lots Count = " + std::to_string(lot->LinkedLots.size()));

    ClearChildren(content.Get());
    Show(offerLevelsText.Get(), !lot->LinkedLots.empty());
    if (content)
        for (const auto& tier : lot->LinkedLots)
            if (tier && tier->Level > lot->Level)
                if (auto* row = engine::Instantiate<OfferTierUI>(tierRow, content->transform())) row->PopulateWithInfo(tier);

    if (!BuyButton) return;
    // Without this, each refill would add another listener and one click would start several
    // purchases.
    BuyButton->onClick.RemoveAllListeners();
    engine::Ref<PopupOfferInfo> self(this);
    BuyButton->onClick.AddListener([self] {
        if (self) self->Buy();
    });
}

void PopupOfferInfo::Buy() {
    if (!Lot) return;
    if (auto* bridge = Kestrune::GameConfiguration::iapManager())
        bridge->StartShopping(Lot->purchaseID, parentScene.Get(), Lot->OfferID, Lot->PaidWithPremium());
    else
        engine::Log::Write("PopupOfferInfo: no purchase bridge; offer " + std::to_string(Lot->OfferID) + " not bought");
    engine::Log::Write("Start Shoping");
    // The listener is added once per popup, at the first buy click, however often the button is
    // pressed.
    if (boughtListener_) return;
    engine::Ref<PopupOfferInfo> self(this);
    boughtListener_ = Kestrune::OfferHooks::OfferIsBought.AddListener([self](int bought) {
        // Lot is read when the event arrives, not when the button was clicked, so after paging the
        // event is compared with the offer now on show. With offer 12 shown, an event for 15
        // leaves the popup open.
        if (!self || self->IsClosed() || !self->Lot) return;
        if (bought == self->Lot->OfferID && !self->Lot->IsInfinite) self->Close();
    });
}

void PopupOfferInfo::OnDestroy() {
    // The event is not owned by the popup and can outlive it, so the listener must be taken off
    // here.
    if (boughtListener_) Kestrune::OfferHooks::OfferIsBought.RemoveListener(boughtListener_);
    boughtListener_ = {};
    Popup::OnDestroy();
}

void PopupOfferInfo::AddRewards(const std::vector<std::shared_ptr<Kestrune::ResourceRuntime>>& rewards,
                                engine::GameObject* holder) {
    ClearChildren(holder);
    if (!holder) return;
    for (const auto& reward : rewards) Kestrune::PopupFrame::AddResourceIcon(rewardIcon, holder->transform(), reward);
}

void PopupOfferInfo::PopulateWithLoginOffer(std::shared_ptr<Kestrune::LoginOfferRuntime> offer) {
    if (!offer) return;
    // Hidden first because the login offer may have no lot. If it has one, PopulateWithInfo below
    // shows the buy button again and the reward sections that have content.
    for (auto* go : {StaticRewardsText.Get(), StaticRewardsContent.Get(), PossibleRewardsText.Get(),
                     PossibleRewardsContent.Get()})
        Show(go, false);
    if (BuyButton) BuyButton->gameObject()->SetActive(false);
    if (offer->Offer) PopulateWithInfo(offer->Offer);
    // Must follow PopulateWithInfo, which writes the lot's own name and description. The lot's
    // name is kept only when the login offer's is blank.
    if (Name) Name->SetText(IsBlank(offer->name) && offer->Offer ? offer->Offer->name : offer->name);
    if (Description) Description->SetText(offer->description);
    // PopulateWithInfo may have just started a download for the lot's picture. Raising the counter
    // makes that callback stale, so it can't replace the login offer's picture set on the next
    // line.
    ++pictureLoads_;
    ShowOfferPicture(Picture.Get(), offer->graphicPart);
    offer->isReaded = true;

    const auto& offers = Kestrune::Player::Instance().AvailableLoginOffers;
    // Matched by Id, so a different object for the same offer still finds its place. An offer not
    // in the list leaves the paging buttons as they are.
    auto it = std::find_if(offers.begin(), offers.end(), [&](const auto& o) { return o && o->Id == offer->Id; });
    if (it == offers.end()) return;
    const size_t at = size_t(it - offers.begin());
    engine::Ref<PopupOfferInfo> self(this);
    auto wire = [&](engine::Button* button, bool shown, size_t target) {
        if (!button) return;
        button->gameObject()->SetActive(shown);
        button->onClick.RemoveAllListeners();
        if (!shown) return;
        button->onClick.AddListener([self, target] {
            // The list is read again at the click, since it may have shrunk since the buttons were
            // wired; an index past its end does nothing.
            const auto& list = Kestrune::Player::Instance().AvailableLoginOffers;
            if (self && target < list.size()) self->PopulateWithLoginOffer(list[target]);
        });
    };
    // With three offers and the middle one shown (at = 1), back leads to 0 and forward to 2. For
    // the first offer at - 1 wraps around, but the button is hidden and wire returns before using
    // the target.
    wire(backButton.Get(), at > 0, at - 1);
    wire(forwardButton.Get(), at + 1 < offers.size(), at + 1);
}

namespace Kestrune {
namespace {

namespace ui = UiBuild;

engine::GameObject* BuildTierRow() {
    auto* root = engine::GameObject::CreateUI("OfferTier");
    root->rectTransform()->sizeDelta = {1100, 220};
    ui::AddImage(root, ui::kWindow);
    auto* row = root->AddComponent<OfferTierUI>();
    row->nameText = ui::AddText(ui::Child(root, "Name", {-400, 0}, {280, 80}), "", 40);
    row->priceText = ui::AddText(ui::Child(root, "Price", {420, 30}, {240, 70}), "", 38);
    // The premium price needs a holder of its own: FillOfferPrice hides the text's parent, and
    // directly under root that would hide the whole row.
    auto* gems = ui::Child(root, "PriceInGemsHolder", {420, -50}, {240, 70});
    row->priceInGemsText = ui::AddText(ui::Child(gems, "PriceInGems", {0, 0}, {240, 70}), "", 38);
    gems->SetActive(false);
    auto* icons = ui::Child(root, "Rewards", {0, 0}, {560, 200});
    icons->AddComponent<engine::HorizontalLayoutGroup>()->spacing = 6;
    row->content = icons;
    row->rewardIcon = engine::Resources::Load(PopupFrame::kRewardIconPath);
    return root;
}

engine::GameObject* BuildPopupOfferInfo() {
    auto* root = engine::GameObject::CreateUI("PopupOfferInfo");
    auto* popup = root->AddComponent<PopupOfferInfo>();
    auto* window = PopupFrame::Build(popup, root, {1300, 2100});
    popup->Name = ui::AddText(ui::Child(window, "Name", {0, 960}, {1100, 90}), "", 56);
    // Clear until the offer's picture is loaded and fades in.
    popup->Picture = ui::AddImage(ui::Child(window, "Picture", {0, 760}, {600, 300}), {1, 1, 1, 0}, false);
    popup->Description = ui::AddText(ui::Child(window, "Description", {0, 560}, {1200, 110}), "", 38);
    popup->StaticRewardsText = ui::Child(window, "StaticRewardsText", {0, 460}, {1100, 60});
    ui::AddText(popup->StaticRewardsText.Get(), "Rewards", 38);
    popup->StaticRewardsContent = PopupFrame::AddRewardRow(window, "StaticRewardsContent", {0, 320}, {1200, 220})->gameObject();
    popup->PossibleRewardsText = ui::Child(window, "PossibleRewardsText", {0, 180}, {1100, 60});
    ui::AddText(popup->PossibleRewardsText.Get(), "Possible rewards", 38);
    popup->PossibleRewardsContent = PopupFrame::AddRewardRow(window, "PossibleRewardsContent", {0, 40}, {1200, 220})->gameObject();
    popup->offerLevelsText = ui::Child(window, "OfferLevelsText", {0, -100}, {1100, 60});
    ui::AddText(popup->offerLevelsText.Get(), "Levels", 38);
    auto* tiers = ui::Child(window, "Tiers", {0, -420}, {1100, 560});
    auto* column = tiers->AddComponent<engine::VerticalLayoutGroup>();
    column->spacing = 10;
    popup->content = tiers;
    popup->tierRow = engine::Resources::Load("Shop/OfferTier");
    popup->rewardIcon = engine::Resources::Load(PopupFrame::kRewardIconPath);
    popup->Price = ui::AddText(ui::Child(window, "Price", {0, -760}, {400, 70}), "", 44);
    auto* gems = ui::Child(window, "PriceInGemsHolder", {0, -760}, {400, 70});
    popup->PriceInGems = ui::AddText(ui::Child(gems, "PriceInGems", {0, 0}, {400, 70}), "", 44);
    gems->SetActive(false);
    popup->BuyButton = PopupFrame::AddButton(window, "BuyButton", {0, -900}, "Buy");
    popup->backButton = PopupFrame::AddButton(window, "BackButton", {-500, -900}, "<");
    popup->forwardButton = PopupFrame::AddButton(window, "ForwardButton", {500, -900}, ">");
    // Paging starts hidden because a plain shop lot has no neighbours to page to;
    // PopulateWithLoginOffer shows the buttons when there are some.
    popup->backButton->gameObject()->SetActive(false);
    popup->forwardButton->gameObject()->SetActive(false);
    auto* exit = ui::Child(window, "ExitButton", {580, 980}, {110, 110});
    ui::AddImage(exit, {0.55f, 0.36f, 0.12f, 1});
    ui::AddText(ui::Child(exit, "Text", {0, 0}, {100, 100}), "X", 56);
    engine::Ref<PopupOfferInfo> self(popup);
    exit->AddComponent<engine::Button>()->onClick.AddListener([self] {
        if (self && !self->IsClosed()) self->Close();
    });
    return root;
}

}  // namespace

void RegisterPopupOfferInfo() {
    // Both builders load by path, and BuildPopupOfferInfo asks for this exact one, so the two
    // strings must stay the same.
    engine::Resources::Register("Shop/OfferTier", BuildTierRow);
    engine::Resources::Register("_Popups/PopupOfferInfo", BuildPopupOfferInfo);
}

}  // namespace Kestrune
