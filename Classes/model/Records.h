#pragma once

#include <memory>

// The model shares its records with the screens: a record stays valid for whoever holds it, also
// after the model has dropped it or is gone itself. See docs/player-model.md.

class UserPet;
class UserPlayer;
struct UserBadge;
struct UserChat;
struct UserEvent;
struct UserFriendChat;
struct UserItem;
struct UserJJC;
struct UserMail;
struct UserMapGrid;
struct UserPiece;
struct UserSoul;
struct UserStore;

using BadgePtr = std::shared_ptr<UserBadge>;
using ChatPtr = std::shared_ptr<UserChat>;
using EventPtr = std::shared_ptr<UserEvent>;
using FriendChatPtr = std::shared_ptr<UserFriendChat>;
using ItemPtr = std::shared_ptr<UserItem>;
using JJCPtr = std::shared_ptr<UserJJC>;
using MailPtr = std::shared_ptr<UserMail>;
using MapGridPtr = std::shared_ptr<UserMapGrid>;
using PetPtr = std::shared_ptr<UserPet>;
using PiecePtr = std::shared_ptr<UserPiece>;
using PlayerPtr = std::shared_ptr<UserPlayer>;
using SoulPtr = std::shared_ptr<UserSoul>;
using StorePtr = std::shared_ptr<UserStore>;
