// The store's receipt text as the purchase bridge decodes it for "BuySomething.do": the receipt
// is outside input (a store or a tampered device hands it over), its payload is JSON text inside
// a JSON text, and whatever it holds must give a request record that writes, never an exception.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

#include "core/net/IOManager.h"
#include "fuzz/FuzzGame.h"
#include "records/ShopAnswers.h"
#include "shop/IapManager.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::QuietProcess();
    fuzz::Game game;
    const std::string text(fuzz::AsText(data, size));
    auto request = std::make_shared<BuySomethingRequest>();
    request->purchaseID = "kestrune.gems.pouch";
    request->receipt = std::make_shared<StoreReceiptData>(Kestrune::Shop::IapManager::DecodeReceipt(text));
    (void)Kestrune::IOManager::SerializeData(*request);
    return 0;
}
