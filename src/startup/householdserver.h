#pragma once
#include <QString>
#include <memory>
#include <optional>

namespace kv {

// The running program's answer for its household. It listens at a name made from the household's real
// path in the computer's abstract socket names: every account and every temporary folder of the computer
// reaches the same name, only one program can hold it, and it goes away with the program that holds it,
// also a killed one. A start that finds the name held is refused, whoever holds it.
//
// Every account reaches the name, so whatever comes through it may come from someone else. The program
// answers another account "in use" at once and reads nothing from it; from its own account it reads one
// short line within a short time, from a few starts at a time. A start reads the answer the same way,
// under one deadline for the whole exchange, and believes "came forward" only from a program of its own
// account. Abstract names belong to one network namespace: a start in another (a sandbox) does not meet
// the name and relies on the household's lock alone.
class HouseholdServer {
public:
    enum class Outcome { Listening, Taken, Failed };

    // Takes the name of the household in `folder` and listens there.
    explicit HouseholdServer(const QString& folder);
    ~HouseholdServer();
    HouseholdServer(const HouseholdServer&) = delete;
    HouseholdServer& operator=(const HouseholdServer&) = delete;

    // Listening; Taken: a running program holds the name; Failed: the name could not be taken for
    // another reason (error()), and nobody is known to hold it.
    Outcome outcome() const { return m_outcome; }
    QString error() const { return m_error; }

    // Asks the program that holds the household's name to come forward, waiting up to `patience`
    // milliseconds for one to listen: none when nobody holds the name, else whether it came forward. The
    // whole exchange ends within a few seconds whatever the other end does; only a program of this account
    // is believed to have come forward.
    static std::optional<bool> askToComeForward(const QString& folder, int patience);

    // The household's name among the abstract socket names (without the leading zero byte).
    static QString nameOf(const QString& folder);

private:
    struct Listener;
    std::unique_ptr<Listener> m_listener;
    Outcome m_outcome = Outcome::Failed;
    QString m_error;
};

}  // namespace kv
