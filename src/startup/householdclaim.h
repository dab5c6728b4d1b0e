#pragma once
#include <QString>
#include <memory>

class QLocalServer;

namespace kv {

namespace files {
class HouseholdLock;
}

// One running program per household. The program claims its household folder at start and holds it for
// the whole run; a later start on the same household (by any path to it) is refused with a box, after
// asking the running program to bring its window forward. Another household folder starts as usual.
class HouseholdClaim {
public:
    HouseholdClaim();
    ~HouseholdClaim();
    HouseholdClaim(const HouseholdClaim&) = delete;
    HouseholdClaim& operator=(const HouseholdClaim&) = delete;

    // Claims the household folder now set. False, after the box, when a running program holds it: by its
    // lock, or, where no lock can be made, by answering on the household's server.
    bool take();
    // Whether the household's lock is held; a household whose lock cannot be made is claimed without it.
    bool holdsLock() const { return m_lock != nullptr; }

private:
    // Listens for later starts on the household: they ask it to come forward, and where no lock can be
    // made, it is what refuses them.
    void listen();
    static void showInUse(bool cameForward);

    std::unique_ptr<files::HouseholdLock> m_lock;
    QLocalServer* m_server = nullptr;
};

}  // namespace kv
