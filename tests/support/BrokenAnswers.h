#pragma once
// The answers that give a waiting screen nothing to go on (a body that is not JSON under a success,
// a client error and a server error status; an answer of the wrong shape; one without Success),
// and the check that a player still has a way on after one.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/popups/PopupOneButton.h"
#include "engine/object/Object.h"
#include "tests/support/TestApp.h"
#include "tests/support/TestGameServer.h"
#include "tests/support/UiDriver.h"

namespace engine::testing {

struct BrokenAnswer {
    const char* name;
    TestResponse answer;
};

inline std::vector<BrokenAnswer> BrokenAnswers() {
    TestResponse notFound;
    notFound.status = 404;
    notFound.body = "Not Found";
    notFound.contentType = "text/plain";
    return {
        {"unreadable 200", TestResponse::Json("<html>busy</html>")},
        {"unreadable 404 text", notFound},
        {"unreadable 500", TestResponse::Json("<html>Internal Server Error</html>", 500)},
        {"wrong shape", TestResponse::Json(R"([1, 2, {"Success": "true"}])")},
        {"no Success", TestResponse::Json(R"({"Note":"no outcome"})")},
    };
}

// Every one-button alert up must have a button a player can press; each is then closed (its
// button would leave the screen under test), so the caller can check the screen itself.
inline ::testing::AssertionResult AlertsLeadOn(TestApp& app, UiDriver& ui) {
    for (int round = 0; round < 4; ++round) {
        PopupOneButton* alert = nullptr;
        for (PopupOneButton* p : engine::FindObjectsOfType<PopupOneButton>())
            if (!p->IsClosed()) alert = p;
        if (!alert) return ::testing::AssertionSuccess();
        if (!alert->button) return ::testing::AssertionFailure() << "an alert without a button";
        const std::string why = ui.WhyNotClickable(alert->button->gameObject());
        if (!why.empty()) return ::testing::AssertionFailure() << "the alert's button cannot be pressed: " << why;
        alert->Close();
        for (int i = 0; i < 40; ++i) app.Step();
    }
    return ::testing::AssertionFailure() << "alerts keep coming";
}

}  // namespace engine::testing
