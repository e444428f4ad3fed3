#pragma once

#include <sys/types.h>

#include <string>
#include <vector>

#include "engine/platform/IUrlOpener.h"

namespace engine {

// Opens addresses with the desktop's opener (xdg-open unless another program
// is given), started with the address as its one argument (never through a
// shell) and not waited for; finished openers are reaped at the next open
// and when this is destroyed.
class SystemUrlOpener final : public IUrlOpener {
public:
    explicit SystemUrlOpener(std::string program = "xdg-open") : program_(std::move(program)) {}
    SystemUrlOpener(const SystemUrlOpener&) = delete;
    SystemUrlOpener& operator=(const SystemUrlOpener&) = delete;
    ~SystemUrlOpener() override;

    void open(const std::string& address) override;

private:
    void reapFinished();

    std::string program_;
    std::vector<pid_t> running_;
};

} // namespace engine
