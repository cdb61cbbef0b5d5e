/*
 * Serves one client: `serve` takes frames off the stream, `handle` checks each request, runs its
 * handler and sends the reply under the request's sequence number. The stage in `login_` decides
 * which requests are in order, and once it becomes Playing the connection is registered with the
 * world, which can then push messages through it. The shared `Faults` are consulted along the way
 * and used up as they strike, so the order of the steps in `handle` decides which fault wins.
 */
#include "devserver/Connection.h"

#include "engine/base/Log.h"
#include "pb/Envelope.h"
#include "pb/client.pb.h"

using clientpackage::clientall;
using google::protobuf::FieldDescriptor;
using google::protobuf::Message;

namespace devserver {
namespace {

// Null when the envelope has no field for the type; `isRequest` checks for that, while the
// functions that edit replies rely on a valid reply type.
const FieldDescriptor* fieldOf(int type)
{
    return clientall::descriptor()->FindFieldByNumber(wire::fieldOfType(type));
}

bool isRequest(int type)
{
    const FieldDescriptor* field = fieldOf(type);
    return field && field->message_type()->name().starts_with("_req_");
}

/// Replies require only integers, strings and messages.
void fillRequiredFields(Message& message)
{
    // Writing back the value just read marks a field as present without changing it: an unset one
    // gets its default, a set one keeps its content. Nested messages are filled the same way.
    const auto* reflection = message.GetReflection();
    for (int index = 0; index < message.GetDescriptor()->field_count(); ++index) {
        const FieldDescriptor* field = message.GetDescriptor()->field(index);
        if (!field->is_required())
            continue;
        if (field->cpp_type() == FieldDescriptor::CPPTYPE_MESSAGE)
            fillRequiredFields(*reflection->MutableMessage(&message, field));
        else if (field->cpp_type() == FieldDescriptor::CPPTYPE_STRING)
            reflection->SetString(&message, field, reflection->GetString(message, field));
        else
            reflection->SetInt32(&message, field, reflection->GetInt32(message, field));
    }
}

/// A reply that is data only has no way to refuse but to stay away.
void setResult(clientall& envelope, int replyType, int result)
{
    // `MutableMessage` creates the reply if the handler left it untouched, so a success without
    // data still goes out as a present message.
    Message& reply = *clientall::GetReflection()->MutableMessage(&envelope, fieldOf(replyType));
    const FieldDescriptor* code = reply.GetDescriptor()->FindFieldByLowercaseName("isok");
    if (code)
        reply.GetReflection()->SetInt32(&reply, code, result);
    // A refusal with a result code still needs its required fields to be complete. Without such a
    // code the envelope goes out empty.
    if (result != 0)
        code ? fillRequiredFields(reply) : envelope.Clear();
}

/// Leaves one field out of the reply, chosen by the sequence number, or the whole reply when it has no field.
void hollowOut(clientall& envelope, int replyType, std::uint32_t sequence)
{
    Message& reply = *clientall::GetReflection()->MutableMessage(&envelope, fieldOf(replyType));
    std::vector<const FieldDescriptor*> fields;
    // Only fields that are set are listed, so the result code can be the one to go. With 3 fields,
    // sequence 7 clears index 1, the second.
    reply.GetReflection()->ListFields(reply, &fields);
    if (fields.empty())
        envelope.Clear();
    else
        reply.GetReflection()->ClearField(&reply, fields[sequence % fields.size()]);
}

void leaveOut(clientall& envelope, int replyType, const std::string& field)
{
    Message& reply = *clientall::GetReflection()->MutableMessage(&envelope, fieldOf(replyType));
    if (const FieldDescriptor* left = reply.GetDescriptor()->FindFieldByName(field))
        reply.GetReflection()->ClearField(&reply, left);
    else
        engine::log("local server: a reply of type {} has no field {}", replyType, field);
}

} // namespace

// The world, features and faults are held by reference and must outlive the connection; even the
// destructor uses the world.
Connection::Connection(Socket socket, Stage stage, World& world, const Features& features, Faults& faults)
    : stream_(std::move(socket)), login_{stage}, world_(world), features_(features), faults_(faults)
{
}

Connection::~Connection()
{
    close();
}

// Runs again in the destructor after an earlier close, so both calls are repeated then.
void Connection::close()
{
    world_.disconnect(*this);
    stream_.close();
}

bool Connection::serve()
{
    bool served = false;
    stream_.receive();
    while (const std::optional<Frame> frame = stream_.next()) {
        if (frame->type == wire::kHeartbeatType)
            continue;
        handle(*frame);
        // Due actions run after each request, before the next frame is handled.
        world_.runDueActions();
        served = true;
    }
    return served;
}

void Connection::handle(const Frame& frame)
{
    clientall message;
    // Parsing partially lets missing required fields through, and `IsInitialized` then catches
    // them.
    if (!isRequest(frame.type) || !message.ParsePartialFromString(frame.payload) || !message.IsInitialized() ||
        !wire::carries(message, frame.type))
        return reject(frame, "is no request");
    faults_.received.push_back(frame.type);
    if (faults_.muted)
        return;
    // The counter advances in its own statement, so a cut by type does not keep a request from
    // being counted. With `cutAtRequest` 3, the third counted request is cut; the count is at
    // least 1 when compared, so 0 matches none.
    const bool counted = faults_.cutPort == 0 || stream_.peerPort() == faults_.cutPort;
    const bool cutHere = counted && ++faults_.requests == faults_.cutAtRequest;
    const bool cut = faults_.cuts.erase(frame.type) > 0 || cutHere;

    const Features::Route* route = features_.routeOf(frame.type);
    // Both ends of a route's stage range are allowed. A request without a route is accepted only
    // while playing, and `run` then refuses it.
    if (route ? login_.stage < route->from || login_.stage > route->until : !isPlaying())
        return reject(frame, "is out of order");

    // Taken before the handler runs, since the handler may move the login to Playing.
    const bool wasPlaying = isPlaying();
    clientall reply;
    Request request(world_, login_, message, reply);
    run(frame.type, route, request);

    // A request without a reply message is tracked all the same, so it gets an empty envelope.
    const std::optional<int> replyType = wire::replyTypeOf(frame.type);
    if (replyType)
        setResult(reply, *replyType, request.result());
    // Returns before the hollowing and omission faults are used up, and before a new player is
    // connected to the world.
    if (cut) {
        engine::log("local server: cutting the line instead of answering request {}, {}", faults_.requests,
                    clientall::CLIENTTYPE_Name(static_cast<clientall::CLIENTTYPE>(frame.type)));
        return close();
    }
    if (replyType && faults_.hollowReplies > 0) {
        --faults_.hollowReplies;
        hollowOut(reply, *replyType, frame.sequence);
    }
    if (const auto omission = faults_.omissions.extract(frame.type); omission && replyType)
        leaveOut(reply, *replyType, omission.mapped());
    // A request without a reply type is answered under its own type.
    send(replyType.value_or(frame.type), frame.sequence, reply);

    // Only now do pushes start: whatever happened before is in the snapshot.
    if (isPlaying() && !wasPlaying)
        world_.connect(login_.playerId, *this);
}

void Connection::run(int type, const Features::Route* route, Request& request)
{
    // `extract` removes the entry, so only one request of this type is refused.
    if (const auto refusal = faults_.refusals.extract(type)) {
        request.refuse(refusal.mapped());
    } else if (route) {
        route->handler(request);
    } else {
        engine::log("local server: no handler for {}", clientall::CLIENTTYPE_Name(type));
        request.refuse(kInvalid);
    }
}

void Connection::reject(const Frame& frame, std::string_view reason)
{
    engine::log("local server: closing a connection whose frame of type {} {}", frame.type, reason);
    close();
}

void Connection::push(const clientall& envelope)
{
    // A push answers no request, so its sequence number is 0.
    send(wire::firstTypeIn(envelope), 0, envelope);
}

void Connection::send(int type, std::uint32_t sequence, const clientall& envelope)
{
    if (!envelope.IsInitialized())
        engine::log("local server: message {} lacks {}", type, envelope.InitializationErrorString());
    // Partial serialization lets a reply go out even when a fault has removed a required field.
    stream_.send({type, sequence, envelope.SerializePartialAsString()});
}

} // namespace devserver
