#pragma once

#include <string>
#include <vector>

// A line of one of the public chat channels.
struct UserChat {
    static constexpr int kChannels = 3;

    int sender = 0;
    int channel = 0;
    bool flag = false; // the sender's details have been asked for
    std::string text;
};

// A line of the private chat with one friend.
struct UserFriendChat {
    std::string text;
    int friend_id = 0;
    int index = 0; // its position among the unread lines when it was added
    bool own = false;
};

// One attachment of a mail. A badge has its level in place of the count.
struct Mail_Award_List {
    int id = 0;
    int count = 0;
};

// What a mail brings with it. The three amounts keep the names that the mail's messages give them; the accessors say
// what each one is.
struct MailAttachments {
    int exp() const { return amount_1; }
    int diamonds() const { return amount_2; }
    int gold() const { return amount_3; }

    int amount_1 = 0;
    int amount_2 = 0;
    int amount_3 = 0;
    int honour = 0;
    std::vector<Mail_Award_List> pets;
    std::vector<Mail_Award_List> items;
    std::vector<Mail_Award_List> souls;
    std::vector<Mail_Award_List> pieces;
    std::vector<Mail_Award_List> badges;
};

// A mail. Content and attachments are empty until its detail has been asked for.
struct UserMail : MailAttachments {
    int id = 0;
    int type = 0;
    std::string title;
    std::string sender;
    bool read = false;
    int send_time = 0;
    int end_time = 0;
    bool has_award = false;
    std::string content;
};
