/*
 * Starts the load asynchronously and keeps nothing to follow its progress.
 */
#include "core/controller/SceneTransition.h"

#include "engine/scene/SceneManager.h"

void SceneTransition::PerformTransition() { engine::SceneManager::LoadSceneAsync(SceneDestination); }
