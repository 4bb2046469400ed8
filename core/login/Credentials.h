#pragma once
// The application's credential store: one engine::CredentialStore on the file "credentials" in
// the data folder of the current settings, opened on first use and closed with the Application.
// It holds the saved login's "passHash"; nothing read from it is ever logged. Main loop only;
// needs a current Application.
#include "engine/storage/CredentialStore.h"

namespace Kestrune {

class Credentials {
public:
    Credentials();
    static engine::CredentialStore& Current();

private:
    engine::CredentialStore store_;
};

}  // namespace Kestrune
