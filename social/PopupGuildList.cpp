/*
 * Shows the guilds of one server answer as a column of rows, each of which opens that guild's
 * details when tapped. PopulateWithInfo converts each entry, builds a row for it and keeps just
 * the guild's id in the tap, which PopupGuild::ShowGuild uses to ask the server again.
 * RegisterTemplate builds the popup, on whose nesting PopulateWithInfo relies for the row width.
 */
#include "social/PopupGuildList.h"

#include "core/controller/UiBuild.h"
#include "core/login/AccountPopups.h"
#include "engine/log/Log.h"
#include "engine/object/RectTransform.h"
#include "engine/resources/Instantiate.h"
#include "engine/resources/Resources.h"
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"
#include "model/social/Guild.h"
#include "social/GuildSlotUi.h"
#include "social/GuildUiBuild.h"
#include "social/PopupGuild.h"

using Kestrune::Guild;
using Kestrune::GuildSlotUi;

void PopupGuildList::Start() {
    Popup::Start();
    engine::Ref<PopupGuildList> self(this);
    if (HomeButton)
        HomeButton->onClick.AddListener([self] {
            if (self) self->Close();
        });
}

void PopupGuildList::PopulateWithInfo(std::shared_ptr<Kestrune::ShowGuildsResponse> response) {
    if (!content) return;
    for (int i = 0; i < content->childCount(); ++i) engine::Object::Destroy(content->GetChild(i)->gameObject());
    // The old rows have already been given up here, so an answer without guilds leaves an empty
    // list.
    if (!response || !response->Guilds) return;
    // The width comes from two levels above content: Scroll over Viewport over Content in the
    // template, which gives 1300. Without such a parent it is 0 and the rows keep their own width.
    const engine::Transform* scroll = content->parent() ? content->parent()->parent() : nullptr;
    const float width = scroll && scroll->gameObject()->rectTransform() ? scroll->gameObject()->rectTransform()->sizeDelta.x : 0;
    for (const auto& entry : *response->Guilds) {
        auto guild = Guild::Create(entry);
        // Rows made so far stay: if the third of five guilds does not convert, the first two are
        // shown.
        if (!guild) {
            engine::Log::Write("PopupGuildList: a guild of the answer does not read; the list ends there");
            return;
        }
        auto* row = engine::Instantiate<GuildSlotUi>(rowTemplate ? rowTemplate : engine::Resources::Load(GuildSlotUi::kTemplate),
                                                     content.Get());
        if (!row) return;
        row->PopulateWithInfo(guild);
        if (auto* rect = row->gameObject()->rectTransform(); rect && width > 0) rect->sizeDelta.x = width;
        auto* tap = row->gameObject()->AddComponent<engine::Button>();
        const int guildID = guild->id;
        tap->onClick.AddListener([guildID] { PopupGuild::ShowGuild(guildID); });
    }
}

void PopupGuildList::RegisterTemplate() {
    engine::Resources::Register("_Popups/PopupGuildList", [] {
        namespace ui = Kestrune::UiBuild;
        auto* root = engine::GameObject::CreateUI("PopupGuildList");
        auto* popup = root->AddComponent<PopupGuildList>();
        auto* window = Kestrune::GuildUi::BuildWindow(popup, root, {1400, 2300}, "Guilds");
        popup->HomeButton = Kestrune::AccountPopups::AddButton(window, "HomeButton", {600, 1050}, "X", {130, 130});
        auto* scroll = ui::Child(window, "Scroll", {0, -80}, {1300, 1950});
        auto* viewport = ui::Stretched(scroll, "Viewport");
        auto* list = ui::Child(viewport, "Content", {0, 0}, {1300, 1950});
        auto* column = list->AddComponent<engine::VerticalLayoutGroup>();
        column->spacing = 16;
        // Leaves the rows' sizes to PopulateWithInfo, which sets their width itself.
        column->childControlWidth = column->childControlHeight = false;
        column->childForceExpandWidth = column->childForceExpandHeight = false;
        popup->content = list->transform();
        popup->rowTemplate = engine::Resources::Load(GuildSlotUi::kTemplate);
        return root;
    });
}
