// Creation and release of the program state.
#include "board/program_state.h"

namespace autoplayer {

std::unique_ptr<ProgramState> createProgramState() {
  return std::make_unique<ProgramState>();
}

void releaseProgramState(std::unique_ptr<ProgramState>& state) {
  state.reset();
}

}  // namespace autoplayer
