// The readers and writers of the records of LoginRecords.h, compiled once.
#include "records/LoginRecords.h"

#include "engine/json/RecordIo.h"
#include "engine/loop/Application.h"
#include "engine/services/Services.h"

// Also runs as the base constructor of LoginData and LoginDataFromLocalSave, so those start with
// the device id too.
PreLoginData::PreLoginData() {
    // With no Application the services are never asked and deviceID stays empty.
    if (engine::Application::Exists()) deviceID = engine::services::Services::Current().Device().UniqueIdentifier();
}

KESTRUNE_RECORD_IO(PreLoginData);
KESTRUNE_RECORD_IO(PreLoginResponce);
KESTRUNE_RECORD_IO(LoginData);
KESTRUNE_RECORD_IO(LoginDataFromLocalSave);
KESTRUNE_RECORD_IO(LoginResponse);
KESTRUNE_RECORD_IO(FacebookMailGetter);
KESTRUNE_RECORD_IO(ChangeNameData);
