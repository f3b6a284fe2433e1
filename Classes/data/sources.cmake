set(GAME_DATA_SOURCES
  data/AppDelegate.cpp
  data/MapRect.cpp
  data/SQLiteDB.cpp
  data/SceneManager.cpp
  data/SoundControl.cpp
  data/VRN_Reader.cpp
)
