#include "engine/core/TypeBuilder.h"
#include "game/foundation/data/io/LocalDataReaderBase.h"
#include "game/foundation/data/io/LocalDataRemoverBase.h"
#include "game/foundation/data/io/LocalDataWriterBase.h"

// The bases have no authored fields; their descriptions exist for the
// back-ends to take in.
void LocalDataReaderBase::describe(engine::TypeBuilder<LocalDataReaderBase>& /*type*/) {}
void LocalDataWriterBase::describe(engine::TypeBuilder<LocalDataWriterBase>& /*type*/) {}
void LocalDataRemoverBase::describe(engine::TypeBuilder<LocalDataRemoverBase>& /*type*/) {}
