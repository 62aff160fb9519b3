// Linked into every test program that runs under qemu-ppc.
//
// The C library's sin and cos read the floating-point status register with later forms of `mffs`, whose extra bits a
// 32-bit processor ignores. qemu 7.2 raises SIGILL for them, so this does what the processor would.

#include <asm/ptrace.h>
#include <ucontext.h>

#include <csignal>
#include <cstdint>

namespace {

constexpr uint32_t kMffs = 0xFC00048E;
constexpr uint32_t kOpcodeMask = 0xFC0007FF;
constexpr uint32_t kTargetShift = 21;
constexpr uint32_t kRegisterCount = 32;

void EmulateMffs(int, siginfo_t*, void* context) {
  mcontext_t& cpu = *static_cast<ucontext_t*>(context)->uc_mcontext.uc_regs;
  const uint32_t instruction = *reinterpret_cast<const uint32_t*>(cpu.gregs[PT_NIP]);
  if ((instruction & kOpcodeMask) != kMffs) {
    std::signal(SIGILL, SIG_DFL);  // The instruction runs again, and now ends the program.
    return;
  }
  cpu.fpregs.fpregs[(instruction >> kTargetShift) % kRegisterCount] = cpu.fpregs.fpscr;
  cpu.gregs[PT_NIP] += sizeof instruction;
}

[[gnu::constructor]] void InstallHandler() {
  struct sigaction action {};
  action.sa_sigaction = EmulateMffs;
  action.sa_flags = SA_SIGINFO;
  sigaction(SIGILL, &action, nullptr);
}

}  // namespace
