#pragma once
// The sample server's shop: "/api/ShowShop", "/api/ShowSingleShop", "/api/RefreshShop",
// "/api/BuyLot" and "BuySomething.do", over the data file shop/shop.json and the static promos.
// Each player's purchases (lots bought per shop round, offers bought, store transactions
// credited) live in the server's state. A store purchase is credited once per transaction id:
// a repeat post answers Success true and credits nothing.
namespace Kestrune::Tools {

class SampleServer;

void RegisterShopEndpoints(SampleServer& server);

}  // namespace Kestrune::Tools
