// A project directory for the file dialogs' tests: a.fmd holds the defaults (version 1), b.fmd
// a heavier version-2 aircraft. The model is back at its defaults afterwards.
#pragma once

#include <QFile>
#include <QTemporaryDir>
#include <memory>

#include "app/document/model_reset.h"
#include "app/files/model_file.h"
#include "document/document.h"
#include "model/flight_model.h"

// Returns nullptr when a file could not be written.
inline std::unique_ptr<QTemporaryDir> MakeTwoModelProject() {
  auto project = std::make_unique<QTemporaryDir>();
  const QByteArray dir = QFile::encodeName(project->path()) + "/";
  CopyPath(document.project_dir, dir.constData());
  document.format_version = 1;
  if (!SaveModelFile("a.fmd")) return nullptr;
  document.format_version = 2;
  flight_model.airframe_weight = 23456;
  if (!SaveModelFile("b.fmd")) return nullptr;
  ResetModel();
  return project;
}
