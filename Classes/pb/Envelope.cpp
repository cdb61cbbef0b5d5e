/*
 * Translates between message types and envelope fields, and uses protobuf reflection on top of
 * that to find a reply and its result code without a case for each message. resultOf relies on
 * replyTypeOf to pair a request with its reply.
 */
#include "pb/Envelope.h"

#include "pb/client.pb.h"

using clientpackage::clientall;
using google::protobuf::FieldDescriptor;

namespace wire {
namespace {

constexpr int kUnusedField = 205;

// An invalid type gives field 0, a number that no message can define, so the result is null.
const FieldDescriptor* descriptorOf(int type)
{
    return clientall::descriptor()->FindFieldByNumber(fieldOfType(type));
}

} // namespace

int fieldOfType(int type)
{
    if (!clientall::CLIENTTYPE_IsValid(type))
        return 0;
    // Field 205 is skipped: type 203 lies in field 204, type 204 in field 206.
    return type + 1 < kUnusedField ? type + 1 : type + 2;
}

int typeOfField(int field)
{
    return field < kUnusedField ? field - 1 : field - 2;
}

int firstTypeIn(const clientall& envelope)
{
    std::vector<const FieldDescriptor*> fields;
    clientall::GetReflection()->ListFields(envelope, &fields);
    // ListFields sorts by field number, so the front one is the lowest.
    return fields.empty() ? -1 : typeOfField(fields.front()->number());
}

bool carries(const clientall& envelope, int type)
{
    const FieldDescriptor* field = descriptorOf(type);
    return field && clientall::GetReflection()->HasField(envelope, field);
}

std::optional<int> replyTypeOf(int requestType)
{
    if (!clientall::CLIENTTYPE_IsValid(requestType))
        return std::nullopt;
    const FieldDescriptor* next = descriptorOf(requestType + 1);
    // The type after a request is its reply only if its message name says so; otherwise it may be
    // the next request.
    if (!next || !next->message_type()->name().starts_with("_ret_"))
        return std::nullopt;
    return requestType + 1;
}

std::optional<int> resultOf(const clientall& envelope, int requestType)
{
    const std::optional<int> replyType = replyTypeOf(requestType);
    if (!replyType || !carries(envelope, *replyType))
        return std::nullopt;

    const auto& reply = clientall::GetReflection()->GetMessage(envelope, descriptorOf(*replyType));
    const FieldDescriptor* code = reply.GetDescriptor()->FindFieldByLowercaseName("isok");
    if (!code)
        return 0;
    if (!reply.GetReflection()->HasField(reply, code))
        return std::nullopt;
    return reply.GetReflection()->GetInt32(reply, code);
}

} // namespace wire
