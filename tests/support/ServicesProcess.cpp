/*
 * Runs the services program, found beside the test's own executable, as a child process for the
 * lifetime of this object. The child's first line of output becomes `url`; the destructor kills
 * and reaps it.
 */
#include "support/ServicesProcess.h"

#include <csignal>
#include <filesystem>

#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

namespace lumen {

ServicesProcess::ServicesProcess() {
    const std::string program =
        std::filesystem::read_symlink("/proc/self/exe").replace_filename("lumenstay-services");
    int output[2];
    if (pipe(output) != 0) throw std::runtime_error("cannot start " + program);
    process = fork();
    if (process < 0) throw std::runtime_error("cannot start " + program);
    if (process == 0) {
        // A test that crashes must not leave its server behind.
        prctl(PR_SET_PDEATHSIG, SIGKILL);
        dup2(output[1], STDOUT_FILENO);
        execl(program.c_str(), program.c_str(), "--port", "0", "--state", state.Path().c_str(), nullptr);
        _exit(1);
    }
    // With the parent's write end closed, a child that dies early ends the read below instead of
    // blocking it.
    close(output[1]);
    for (char letter = 0; read(output[0], &letter, 1) == 1 && letter != '\n';) url += letter;
    close(output[0]);
    if (url.empty()) throw std::runtime_error(program + " did not start");
}

ServicesProcess::~ServicesProcess() {
    kill(process, SIGKILL);
    waitpid(process, nullptr, 0);
}

}  // namespace lumen
