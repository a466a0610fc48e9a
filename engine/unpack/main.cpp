// The unpacking program: unpacks the members that the engine hands it, one request at a time, for
// as long as the engine runs (archive/unpacking.h). Its one argument is the id of the engine's
// process.
#include <cstdlib>
#include <string>

#include "archive/sectors.h"
#include "platform/system.h"

int main(int argc, char** argv) {
  using namespace quorvane;
  if (argc != 2) return EXIT_FAILURE;
  EndWithStarter(std::stoi(argv[1]));
  while (const std::optional<Bytes> request = ReadRequest()) {
    // An empty answer tells of a damaged member: no member that is asked about is empty.
    if (!WriteAnswer(AnswerUnpackingRequest(*request).value_or(Bytes()))) break;
  }
  return EXIT_SUCCESS;
}
