/*
 * Splits one typed line into a command word and its arguments, then sets a flag, prints the screen
 * or hands the work to PlayerActions. The main loop calls Run between frames and reads quit and
 * waitUntil afterwards. PlayerActions prints its own refusals, so its bool results are dropped
 * here.
 */
#include "app/Commands.h"

#include <ostream>
#include <sstream>

#include "app/PlayerActions.h"
#include "app/ScreenLog.h"

namespace Kestrune::App {
namespace {

// The next word, or the next "quoted words" without the quotes; empty at the end of the line.
std::string Token(std::istream& in) {
    in >> std::ws;
    std::string word;
    // An unclosed quote takes the rest of the line; a pair of quotes with nothing inside gives an
    // empty word, which the callers refuse.
    if (in.peek() == '"') {
        in.get();
        std::getline(in, word, '"');
    } else {
        in >> word;
    }
    return word;
}

std::string Rest(std::istream& in) {
    std::string rest;
    std::getline(in >> std::ws, rest);
    return rest;
}

}  // namespace

void Commands::Refuse(const std::string& what) { out_ << what << "; commands: " << kList << std::endl; }

void Commands::Run(const std::string& line, double now) {
    std::istringstream in(line);
    std::string cmd;
    in >> cmd;
    if (cmd.empty()) return;
    if (cmd == "quit") {
        quit_ = true;
    } else if (cmd == "screen") {
        screen_.PrintScreen();
    } else if (cmd == "click") {
        std::string text = Rest(in);
        if (text.empty()) Refuse("click needs the TEXT or name of a button");
        else actions_.Click(text);
    } else if (cmd == "type") {
        std::string field = Token(in);
        if (field.empty()) Refuse("type needs the NAME of an input field");
        else actions_.Type(field, Rest(in));
    } else if (cmd == "drag") {
        // Example: drag "Red Card" Slot gives from = Red Card and to = Slot.
        std::string from = Token(in), to = Token(in);
        if (from.empty() || to.empty()) Refuse("drag needs FROM and TO");
        else actions_.Drag(from, to);
    } else if (cmd == "wait") {
        double seconds = -1;
        // Text that is not a number fails the stream, hence the stream test before the sign test.
        // Example: wait 2.5 at time 10 sets waitUntil_ to 12.5.
        if (!(in >> seconds) || seconds < 0) Refuse("wait needs a number of SECONDS");
        else waitUntil_ = now + seconds;
    } else {
        Refuse("unknown command '" + cmd + "'");
    }
}

}  // namespace Kestrune::App
