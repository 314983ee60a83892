#include "localization/localization_gametitle.h"

#include "display/runtime.h"

namespace ladle {
namespace {

/// Services are known by their class, so the second engine needs one of its own.
class RootEngine : public LocalizationGAMETITLE {};

}  // namespace

LocalizationGAMETITLE::LocalizationGAMETITLE() : Localization(readLanguages("localization/tables")) {}

LocalizationGAMETITLE& LocalizationGAMETITLE::INS() { return runtime().service<LocalizationGAMETITLE>(); }

LocalizationGAMETITLE& LocalizationGAMETITLE::root() { return runtime().service<RootEngine>(); }

}  // namespace ladle
