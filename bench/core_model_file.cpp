// Loading and saving model files from memory-backed storage (/dev/shm), one file and a batch of
// 10,000, beside a reference reader written the plain stdio way (fscanf with the format's
// patterns) on the same files: ours should be at least as fast.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "app/document/model_reset.h"
#include "app/files/model_file.h"
#include "document/document.h"
#include "model/flight_model.h"
#include "model/outline.h"
#include "view/view_state.h"

namespace {

constexpr int kBatchSize = 10000;
// Set by MakeFiles and held without a trailing slash, so each use adds its own.
std::string bench_dir;

// Gives the bare name, which the editor's own functions take relative to the project directory;
// the reference reader needs bench_dir put in front.
std::string BatchName(int i) {
  return "batch-" + std::to_string(i) + ".fmd";
}

// The default model saved once as "one.fmd" and, with varied values, as the batch.
void MakeFiles() {
  // A writable array, because mkdtemp replaces the six X characters in place.
  char pattern[] = "/dev/shm/kvn-bench-XXXXXX";
  if (mkdtemp(pattern) == nullptr) std::abort();
  bench_dir = pattern;
  CopyPath(document.project_dir, (bench_dir + "/").c_str());
  ResetModel();
  // Version 2 files carry one more line after the version, which ReferenceLoad reads only when the
  // version is not 1.
  document.format_version = 2;
  if (SaveModelFile("one.fmd") != 1) std::abort();
  // The values cycle so that the files differ: the weight runs from 1000 to 10999, the stall angle
  // from 10.0 to 39.9 and starts again at file 300, and the point's y from 100 to 149. A save that
  // fails aborts the program, so no benchmark runs on an incomplete batch.
  for (int i = 0; i < kBatchSize; ++i) {
    flight_model.airframe_weight = 1000 + i;
    flight_model.stall_angle = 10.0f + float(i % 300) / 10.0f;
    outline[7].y = 100 + i % 50;
    if (SaveModelFile(BatchName(i).c_str()) != 1) std::abort();
  }
  ResetModel();
}

// The plain stdio reader of the format (version 2 files, no rescaling needed at 24 per metre).
int ReferenceLoad(const char* path) {
  std::FILE* file = std::fopen(path, "r");
  if (file == nullptr) return 0;
  // Filled as a local copy, so the shared model changes only after the whole file has been read.
  FlightModel m = kModelDefaults;
  char key[64];
  int version = 0;
  int ignored = 0;
  int units = 0;
  // The width 63 leaves room for the terminator in key. The newline in the pattern matches any run
  // of white space, so the line ending is consumed too. Keys are read over and not compared: a
  // value's place in the file alone decides its field.
  std::fscanf(file, "%63s %d\n", key, &version);
  if (version != 1) std::fscanf(file, "%63s %d\n", key, &ignored);
  std::fscanf(file, "%63s %d\n", key, &m.airframe_weight);
  // The order of these pointers is the order of the lines in the file; moving one would put values
  // into the wrong fields without any error. The same holds for the integer list below.
  float* floats[] = {&m.airframe_drag, &m.uc_drag,      &m.airbrake_drag,   &m.dihedral,
                     &m.incidence,     &m.stall_angle,  &m.wing_efficiency, &m.control_power,
                     &m.roll_inertia,  &m.pitch_inertia};
  for (float* field : floats) std::fscanf(file, "%63s %f\n", key, field);
  int32_t* ints[] = {&m.retracts,
                     &m.flaps,
                     &m.airbrakes,
                     &m.biplane,
                     &m.tail_dragger,
                     &m.ejector,
                     &m.autopilot,
                     &m.fuel_weight,
                     &m.fuel_consumption,
                     &m.num_engines,
                     &m.jet_engine,
                     &m.reheat,
                     &m.vectored_thrust,
                     &m.idle_thrust,
                     &m.thrust,
                     &m.reheat_thrust,
                     &m.max_vector_thrust_angle,
                     &m.restart_alt,
                     &m.max_ceiling,
                     &m.fast_shape_speed,
                     &m.cargo_load};
  for (int32_t* field : ints) std::fscanf(file, "%63s %d\n", key, field);
  // The units and the two numbers after them are read only to reach the outline points.
  std::fscanf(file, "%63s %d\n", key, &units);
  std::fscanf(file, "%63s %d\n", key, &ignored);
  std::fscanf(file, "%63s %d\n", key, &ignored);
  OutlinePoint points[kDefaultOutlineCount];
  for (OutlinePoint& p : points) std::fscanf(file, "%d %d\n", &p.x, &p.y);
  std::fclose(file);
  flight_model = m;
  // Replaces the first kDefaultOutlineCount points and leaves any later ones as they were.
  for (int i = 0; i < kDefaultOutlineCount; ++i) outline[i] = points[i];
  document.format_version = version;
  return 1;
}

void BM_LoadModelFile(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(LoadModelFile("one.fmd"));
}
BENCHMARK(BM_LoadModelFile);

void BM_ReferenceStdioLoad(benchmark::State& state) {
  // Built before the loop so that joining the path is not timed.
  const std::string path = bench_dir + "/one.fmd";
  for (auto _ : state) benchmark::DoNotOptimize(ReferenceLoad(path.c_str()));
}
BENCHMARK(BM_ReferenceStdioLoad);

// Written to a new file, flushed and renamed over the old one.
void BM_SaveModelFile(benchmark::State& state) {
  // Set here because a load that ran earlier may have left another version in the document. The
  // model written is whatever the last load or reset left in memory.
  document.format_version = 2;
  for (auto _ : state) benchmark::DoNotOptimize(SaveModelFile("one.fmd"));
}
BENCHMARK(BM_SaveModelFile);

void BM_LoadBatch(benchmark::State& state) {
  std::vector<std::string> names;
  // The names are made ahead, so an iteration times only the loads.
  for (int i = 0; i < kBatchSize; ++i) names.push_back(BatchName(i));
  for (auto _ : state) {
    for (const std::string& name : names) benchmark::DoNotOptimize(LoadModelFile(name.c_str()));
  }
  // Counts files, not passes: 3 iterations report 30,000 items, which makes the rate files per
  // second.
  state.SetItemsProcessed(state.iterations() * kBatchSize);
}
BENCHMARK(BM_LoadBatch)->Unit(benchmark::kMillisecond);

void BM_ReferenceStdioLoadBatch(benchmark::State& state) {
  std::vector<std::string> paths;
  for (int i = 0; i < kBatchSize; ++i) paths.push_back(bench_dir + "/" + BatchName(i));
  for (auto _ : state) {
    for (const std::string& path : paths) benchmark::DoNotOptimize(ReferenceLoad(path.c_str()));
  }
  state.SetItemsProcessed(state.iterations() * kBatchSize);
}
BENCHMARK(BM_ReferenceStdioLoadBatch)->Unit(benchmark::kMillisecond);

void BM_SaveBatch(benchmark::State& state) {
  std::vector<std::string> names;
  for (int i = 0; i < kBatchSize; ++i) names.push_back(BatchName(i));
  document.format_version = 2;
  for (auto _ : state) {
    // Overwrites each batch file with the one model in memory, so the varied values from MakeFiles
    // are gone afterwards. The batch loads are registered before this one and so read the varied
    // files.
    for (const std::string& name : names) benchmark::DoNotOptimize(SaveModelFile(name.c_str()));
  }
  state.SetItemsProcessed(state.iterations() * kBatchSize);
}
BENCHMARK(BM_SaveBatch)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  // Comes first because the benchmarks expect the files and the project directory to be in place.
  MakeFiles();
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  std::error_code ignored;
  // The error_code overload does not throw, so a failed removal leaves the exit code at 0.
  std::filesystem::remove_all(bench_dir, ignored);
  return 0;
}
