#pragma once
// "PopupFinishLocation": a location search came to its end. For a campaign location its OK
// button reloads the regions and returns to the region holding the location (the all-worlds map
// when none does, the city when the list fails); for a trip location it offers a paid refresh that
// restarts the board. Main loop only.
#include <memory>

#include "core/popups/Popup.h"
#include "engine/object/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "widgets/IndicatingBar.h"

namespace Kestrune {

class Location;

class PopupFinishLocation : public Popup {
public:
    engine::Ref<engine::Button> okButton;
    engine::Ref<engine::Button> refreshButton;
    engine::Ref<IndicatingBar> priceIndicator;
    engine::Ref<engine::Text> textField;
    std::shared_ptr<Location> _location;

    static constexpr const char* kTemplate = "PopupFinishLocation";

    void PopulateWithInfo(std::shared_ptr<Location> location);
    void PopulateWithTripInfo(std::shared_ptr<Location> location);

private:
    void ReturnToRegion();
    void SendTripRefresh();
};

void RegisterPopupFinishLocationTemplate();

}  // namespace Kestrune
