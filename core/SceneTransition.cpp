#include "core/SceneTransition.h"

#include "engine/scene/SceneManager.h"

void SceneTransition::PerformTransition() { engine::SceneManager::LoadSceneAsync(SceneDestination); }
