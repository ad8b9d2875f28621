// What keeping unsaved changes for recovery costs: one write of the recovery file (the whole
// document formatted, written to a new file, flushed to the disk and renamed over the last
// one), its text alone, and a change while a write already waits for its timer (what each move
// of a drag pays: nothing is written then).
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "app/files/recovery_file.h"
#include "app/startup/program_records.h"
#include "boundary/saved_state.h"
#include "document/document.h"
#include "model/flight_model.h"
#include "tests/support/temp_directory.h"

namespace {

// The recovery folder on the temporary folder's disk, as a user's home folder would be.
void StartInTemporaryFolder() {
  static const std::filesystem::path folder = MakeTempDirectory("kvn-bench-recovery-");
  if (folder.empty()) std::abort();
  setenv("XDG_STATE_HOME", folder.c_str(), 1);
  ResetProgramRecords();
  if (!StartRecovery()) std::abort();
}

void BM_RecoveryFileWrite(benchmark::State& state) {
  StartInTemporaryFolder();
  for (auto _ : state) {
    flight_model.airframe_weight += 1;
    MarkDocumentChanged();
    KeepRecovery();  // the timer's turn
  }
  EndRecovery();
}
BENCHMARK(BM_RecoveryFileWrite)->Unit(benchmark::kMicrosecond);

void BM_RecoveryText(benchmark::State& state) {
  ResetProgramRecords();
  for (auto _ : state) {
    benchmark::DoNotOptimize(FormatRecoveryText(CurrentRecoveredDocument()));
  }
}
BENCHMARK(BM_RecoveryText)->Unit(benchmark::kMicrosecond);

void BM_ChangeWhileAWriteWaits(benchmark::State& state) {
  StartInTemporaryFolder();
  MarkDocumentChanged();
  for (auto _ : state) {
    flight_model.airframe_weight += 1;
    MarkDocumentChanged();
  }
  EndRecovery();
}
BENCHMARK(BM_ChangeWhileAWriteWaits);

}  // namespace

BENCHMARK_MAIN();
