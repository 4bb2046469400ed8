#pragma once
// Wire records of the mailbox ("CheckMail.do" and the mail actions). Every value is a string:
// booleans "true"/"false", numbers decimal. The write-mail request and answer are nested in the
// write-mail popup (social/PopupWriteNewMail.h).
#include <optional>
#include <string>
#include <vector>

#include "engine/json/Record.h"
#include "records/BaseResponse.h"
#include "records/RequestData.h"
#include "records/ResourceRecords.h"

namespace Kestrune::Mail {

struct MailData {
    std::vector<Kestrune::ResourceStringData> Attachments;
    std::string AddData;  // not used
    std::string Date;
    std::string FromGaraphicPartName;
    std::string FromGaraphicPartNamePath;  // not used
    std::string FromID;
    std::string FromName;
    std::string FromType;  // not used
    std::string Id;
    std::string Header;
    std::string Readed;
    std::string Text;
    std::string ToGaraphicPartName;
    std::string ToID;
    std::string ToName;
    std::string graphicPartName;  // not used
};
KESTRUNE_RECORD(MailData, (),
                (Attachments, AddData, Date, FromGaraphicPartName, FromGaraphicPartNamePath, FromID, FromName, FromType,
                 Id, Header, Readed, Text, ToGaraphicPartName, ToID, ToName, graphicPartName));

struct MailsListOneType {
    std::string TotalMailsCount;
    std::string UnreadedMailsCount;
    std::vector<MailData> Mails;
};
KESTRUNE_RECORD(MailsListOneType, (), (TotalMailsCount, UnreadedMailsCount, Mails));

// A list that is absent (or null) shows no rows and leaves its counter as it was.
struct CheckMailsResponse : BaseResponseOld {
    std::string UnreadedMailsCount;  // not used
    std::optional<MailsListOneType> PlayersMail;
    std::optional<MailsListOneType> SendedMail;
    std::optional<MailsListOneType> NewsMail;
    std::optional<MailsListOneType> Rewards;
};
KESTRUNE_RECORD(CheckMailsResponse, (BaseResponseOld), (UnreadedMailsCount, PlayersMail, SendedMail, NewsMail, Rewards));

struct SetMailReadedRequest : SimpleData {
    std::string mailID;
};
KESTRUNE_RECORD(SetMailReadedRequest, (SimpleData), (mailID));

struct DeleteMailRequest : SimpleData {
    std::string mailID;
};
KESTRUNE_RECORD(DeleteMailRequest, (SimpleData), (mailID));

struct GetRewardsfromMailRequest : SimpleData {
    std::string mailID;
};
KESTRUNE_RECORD(GetRewardsfromMailRequest, (SimpleData), (mailID));

}  // namespace Kestrune::Mail
