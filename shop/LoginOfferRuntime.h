#pragma once
// A login offer at run time: what the game controller reads of it. The shop fills in the rest
// and builds it from the player block's record.
namespace Kestrune {

class LoginOfferRuntime {
public:
    int Id = 0;
    bool isReaded = false;
};

}  // namespace Kestrune
