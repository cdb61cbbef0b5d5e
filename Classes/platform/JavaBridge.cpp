/*
 * Calls static Java methods when `machine` is set and otherwise answers by the desktop's own
 * means, so callers need not know which of the two is there. A StaticCall looks its method up,
 * converts texts between UTF-8 and UTF-16 and drops its local references when it goes. Location
 * fixes take a path of their own: they come from Java or from the settings, and reach the handler
 * directly or through a mailbox that a per-frame task empties.
 */
#include "platform/JavaBridge.h"

#include "engine/base/Files.h"
#include "engine/base/Format.h"
#include "engine/base/Log.h"
#include "engine/base/Scheduler.h"
#include "engine/base/Utf8.h"
#include "platform/Settings.h"

#include <jni.h>

#include <atomic>
#include <cstdlib>
#include <mutex>
#include <optional>
#include <thread>
#include <utility>
#include <vector>

// The trailing slash belongs to it, since a class name is appended as it stands.
const std::string PackageName = "com/tesselwerk/api/";

namespace {

// Null means the desktop. StaticCall uses it unchecked, so a function has to test it before making
// one.
JavaVM* machine = nullptr;

/// One call of a static Java method. The local references that it makes end with it.
class StaticCall {
public:
    /// `failureText` names the call in the message box that a missing method brings up.
    StaticCall(const char* className, const char* method, const char* signature, const char* failureText)
    {
        // Room for the class, the text arguments and a text answer; SysSprintf needs three.
        constexpr int kLocalReferences = 4;
        // Attaching a thread that is attached already just gives its environment. If either step
        // fails, `env_` becomes null and both lookups below give null in turn, so testing
        // `method_` covers all of these failures.
        if (machine->AttachCurrentThreadAsDaemon(reinterpret_cast<void**>(&env_), nullptr) != JNI_OK ||
            env_->PushLocalFrame(kLocalReferences) != JNI_OK)
            env_ = nullptr;
        class_ = env_ ? env_->FindClass((PackageName + className).c_str()) : nullptr;
        method_ = class_ ? env_->GetStaticMethodID(class_, method, signature) : nullptr;
        if (!method_)
            engine::showMessageBox("CALLfail", failureText);
    }
    StaticCall(const StaticCall&) = delete;
    StaticCall& operator=(const StaticCall&) = delete;
    ~StaticCall()
    {
        if (env_) {
            // A failed lookup or a throwing method leaves an exception pending, which must not
            // reach the thread's next JNI call.
            env_->ExceptionClear();
            env_->PopLocalFrame(nullptr);
        }
    }

    template <class... Arguments>
    void run(const Arguments&... arguments)
    {
        if (method_)
            env_->CallStaticVoidMethod(class_, method_, toJava(arguments)...);
    }

    /// Empty when the method is missing, throws or answers null.
    template <class... Arguments>
    std::string runForText(const Arguments&... arguments)
    {
        jobject answer = method_ ? env_->CallStaticObjectMethod(class_, method_, toJava(arguments)...) : nullptr;
        // The text is copied out here, while the local frame that holds the answer still exists.
        return answer && !env_->ExceptionCheck() ? fromJava(static_cast<jstring>(answer)) : "";
    }

private:
    static constexpr char32_t kBeyondOneUnit = 0x10000;
    static constexpr jchar kHighHalf = 0xD800;
    static constexpr jchar kLowHalf = 0xDC00;
    static constexpr jchar kHalfBits = 0x3FF;
    static constexpr int kHalfWidth = 10; // the bits that each half of a pair carries

    static jint toJava(int number) { return number; }

    // Texts cross as UTF-16, since JNI's own "UTF" calls do not take real UTF-8.
    jstring toJava(const std::string& text)
    {
        std::vector<jchar> units;
        for (const char32_t code : engine::utf8::decode(text)) {
            // A code beyond one unit becomes a pair: 0x1F600 gives 0xD83D and 0xDE00. The low half
            // can use the code as it is, since subtracting 0x10000 leaves the lowest ten bits
            // alone.
            if (code >= kBeyondOneUnit)
                units.push_back(static_cast<jchar>(kHighHalf | (code - kBeyondOneUnit) >> kHalfWidth));
            units.push_back(static_cast<jchar>(code >= kBeyondOneUnit ? kLowHalf | (code & kHalfBits) : code));
        }
        return env_->NewString(units.data(), static_cast<jsize>(units.size()));
    }

    std::string fromJava(jstring text)
    {
        std::vector<jchar> units(static_cast<std::size_t>(env_->GetStringLength(text)));
        env_->GetStringRegion(text, 0, static_cast<jsize>(units.size()), units.data());
        std::u32string codes;
        for (const jchar unit : units) {
            // Joins a low half to the high half just before it, so 0xD83D and 0xDE00 give 0x1F600
            // again. A half without its partner stays a code of its own.
            if ((unit & ~kHalfBits) == kLowHalf && !codes.empty() && (codes.back() & ~kHalfBits) == kHighHalf)
                codes.back() = kBeyondOneUnit + ((codes.back() & kHalfBits) << kHalfWidth | (unit & kHalfBits));
            else
                codes += static_cast<char32_t>(unit);
        }
        return engine::utf8::encode(codes);
    }

    JNIEnv* env_ = nullptr;
    jclass class_ = nullptr;
    jmethodID method_ = nullptr;
};

/// Carries the newest fix from the thread that reports it to the main one.
class LocationMailbox {
public:
    struct Fix {
        double latitude;
        double longitude;
    };

    // Replaces a fix that nobody has taken yet, so several within one frame lead to one call, with
    // the last place.
    void post(Fix fix)
    {
        const std::scoped_lock lock(mutex_);
        fix_ = fix;
    }

    std::optional<Fix> take()
    {
        const std::scoped_lock lock(mutex_);
        return std::exchange(fix_, std::nullopt);
    }

private:
    std::mutex mutex_;
    std::optional<Fix> fix_;
};

LocationMailbox mailbox;
/// Set and read on the main thread only.
java::LocationHandler locationHandler;
/// The thread that set the handler, on which a fix is applied at once.
std::atomic<std::thread::id> mainThread;

} // namespace

// The Java VM finds this function by its name, which spells out package, class and method. The
// thread is compared first, because the handler may be read on the main thread only.
extern "C" JNIEXPORT void JNICALL Java_com_tesselwerk_api_Map_LocationCB(JNIEnv*, jclass, jdouble latitude,
                                                                         jdouble longitude)
{
    if (std::this_thread::get_id() == mainThread && locationHandler)
        locationHandler(latitude, longitude);
    else
        mailbox.post({latitude, longitude});
}

std::string SysSprintf(const std::string& format, int first, int second, int third)
{
    if (!machine)
        return engine::formatNumbers(format, first, second, third);
    return StaticCall("Sys", "SysSprintf", "(Ljava/lang/String;III)Ljava/lang/String;", "SysSprintf")
        .runForText(format, first, second, third);
}

namespace java {

void setMachine(JavaVM* loader)
{
    machine = loader;
}

void createpathmkdirs(const std::string& path)
{
    if (machine)
        StaticCall("Share", "createpathmkdirs", "(Ljava/lang/String;)V", "createpathmkdirs").run(path);
    else
        engine::files::createFolders(path);
}

void requestLocation()
{
    if (machine)
        StaticCall("Map", "getLocaltion", "()V", "map").run();
    else
        mailbox.post({settings().latitude, settings().longitude});
}

void setLocationHandler(LocationHandler handler)
{
    // A fix that came in before this handler was set is thrown away.
    mailbox.take();
    mainThread = std::this_thread::get_id();
    locationHandler = std::move(handler);
    engine::scheduler().everyFrame(&mailbox, "location", [](float) {
        // The fix is taken before the handler is tested, so without a handler it is dropped and
        // not kept for a later one.
        if (const auto fix = mailbox.take(); fix && locationHandler)
            locationHandler(fix->latitude, fix->longitude);
    });
}

std::string deviceLanguage()
{
    const char* locale = std::getenv("LANG");
    // "de_DE.UTF-8" gives "de". An unset variable, "C" or a three-letter language such as "ast_ES"
    // gives "en".
    return locale && std::string_view(locale).find('_') == 2 ? std::string(locale, 2) : "en";
}

} // namespace java
