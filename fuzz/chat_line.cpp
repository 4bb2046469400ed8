// The chat's server lines: each line of the input is read as the chat server's record and handed
// to the chat client of a logged-in game with the mini chat shown, so the channel list, the stored
// messages and the mini chat's rich text all take what a server may send.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "fuzz/FuzzGame.h"
#include "social/ChatLine.h"
#include "social/ChatManager.h"
#include "social/SocialSubsystem.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::QuietProcess();
    fuzz::Game game;
    Kestrune::RegisterSocial();
    Kestrune::Player::Instance().isLoggedIn = true;
    auto& chat = Kestrune::ChatManager::Instance();
    chat.ShowChat(true);
    std::string_view text = fuzz::AsText(data, size);
    while (!text.empty()) {
        size_t end = text.find('\n');
        std::string_view line = text.substr(0, end);
        text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
        if (auto record = Kestrune::ChatLine::Read(line)) {
            // Keep clear of the connection: a login line would try to write to nothing.
            chat.ResponceHandler(*record);
            (void)Kestrune::ChatLine::MiniLine(*record);
        }
    }
    chat.MiniChatForceUpdate();
    return 0;
}
