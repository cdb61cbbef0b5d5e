#pragma once

#include <map>
#include <string>

struct JavaVM_;

// The analytics service. Every call becomes one line of JSON in a log in the writable folder, and goes nowhere else.

class TDCCGameAnalytics {
public:
    using Parameters = std::map<std::string, std::string>;

    /// Hands over the Java VM that loaded the game, through which the service reaches the device. It comes before
    /// the writable folder is known, so it is logged with the start.
    static void setJavaVm(JavaVM_* machine);
    static JavaVM_* javaVm();

    /// The log's absolute path.
    static std::string logPath();

    static void onStart(const std::string& applicationId, const std::string& channel);
    static void onEvent(const std::string& name, const Parameters& parameters);

    /// An event with one parameter whose key and value are both its name.
    static void onEvent(const std::string& name) { onEvent(name, {{name, name}}); }
};

class TDCCAccount {
public:
    /// Starts reporting for a player. The account lives as long as the process.
    static TDCCAccount* setAccount(const std::string& name);

    void setAccountType(int type);
    void setGameServer(const std::string& server);
    void setLevel(int level);

private:
    std::string name_;
};

class TDCCItem {
public:
    static void onUse(const std::string& item, int amount);
};

class TDCCMission {
public:
    static void onBegin(const std::string& mission);
    static void onCompleted(const std::string& mission);
    static void onFailed(const std::string& mission, const std::string& cause);
};

class TDCCVirtualCurrency {
public:
    static void onChargeRequest(const std::string& orderId, const std::string& product, double price,
                                const std::string& currency, double diamonds, const std::string& paymentType);
    static void onChargeSuccess(const std::string& orderId);
};
