/*
 * Stores the player's chats and mail and hands them out as shared records, so a line or mail
 * changed through one pointer changes wherever it is listed. New chat lines go into a full history
 * and a second list of new ones, while mails are kept by id and updated in place. The list getters
 * replace what the caller's list held.
 */
#include "model/GameUser.h"
#include "model/Helpers.h"

using namespace model;

ChatPtr GameUser::addChat(int sender, int channel, const std::string& text)
{
    // Only chat_lists is checked, so new_chat_lists must have at least as many channels.
    if (!inRange(chat_lists, channel))
        return nullptr;
    auto line = std::make_shared<UserChat>(UserChat{sender, channel, false, text});
    chat_lists[channel].push_back(line);
    new_chat_lists[channel].push_back(line);
    return line;
}

void GameUser::getChatList(std::vector<ChatPtr>& list, int channel) const
{
    list = inRange(chat_lists, channel) ? chat_lists[channel] : std::vector<ChatPtr>();
}

FriendChatPtr GameUser::addFriendChat(int friendId, const std::string& text, bool own)
{
    std::vector<FriendChatPtr>& unread = new_friend_chats[friendId];
    // The index is the line's position among the unread ones, not in the history: with two unread
    // lines the new one gets 2.
    auto line = std::make_shared<UserFriendChat>(UserFriendChat{text, friendId, static_cast<int>(unread.size()), own});
    unread.push_back(line);
    friend_chats[friendId].push_back(line);
    return line;
}

void GameUser::getFriendChatList(std::vector<FriendChatPtr>& list, int friendId) const
{
    const auto history = friend_chats.find(friendId);
    list = history != friend_chats.end() ? history->second : std::vector<FriendChatPtr>();
}

MailPtr GameUser::addMail(int id, int type, const std::string& title, const std::string& sender, bool read,
                          int sendTime, int endTime)
{
    MailPtr& mail = mails[id];
    // A known id keeps its record, so pointers handed out earlier see the new values; content and
    // attachments stay as they were.
    if (!mail)
        mail = std::make_shared<UserMail>();
    mail->id = id;
    mail->type = type;
    mail->title = title;
    mail->sender = sender;
    mail->read = read;
    mail->send_time = sendTime;
    mail->end_time = endTime;
    return mail;
}

MailPtr GameUser::addMail(int id, int type, const std::string& title, const std::string& content,
                          const std::string& sender, bool read, int sendTime, int endTime, MailAttachments attachments)
{
    MailPtr mail = addMail(id, type, title, sender, read, sendTime, endTime);
    mail->content = content;
    // Assigns only the attachment part of the mail, leaving the header fields set above untouched.
    static_cast<MailAttachments&>(*mail) = std::move(attachments);
    return mail;
}

MailPtr GameUser::getMailData(int id) const
{
    return recordAt(mails, id);
}

void GameUser::getMailList(std::vector<MailPtr>& list) const
{
    list = allRecords(mails);
}

std::vector<int> GameUser::getAllMailID() const
{
    std::vector<int> ids;
    // Only mails with has_award set are listed, in rising id order.
    for (const auto& [id, mail] : mails)
        if (mail->has_award)
            ids.push_back(id);
    return ids;
}
