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

    // Claims the household folder now set. False, after the box, when a running program holds it.
    bool take();

private:
    std::unique_ptr<files::HouseholdLock> m_lock;
    QLocalServer* m_server = nullptr;
};

}  // namespace kv
