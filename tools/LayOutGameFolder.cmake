# Copies the pristine installation into the game folder, file by file. The
# game turns sfx/<name>.ogg into sfx/<name>.wav on its first start and deletes
# the .ogg, and it rewrites data.dat with the player's high scores: a rebuild
# must undo neither, so those are copied only where the game folder lacks them.
# Images, documents and tips belong to the build and follow every change.
if(NOT SOURCE OR NOT TARGET)
  message(FATAL_ERROR "usage: cmake -DSOURCE=<assets> -DTARGET=<game folder> -P LayOutGameFolder.cmake")
endif()

file(GLOB_RECURSE pristine RELATIVE ${SOURCE} ${SOURCE}/*)
foreach(rel ${pristine})
  set(dest ${TARGET}/${rel})
  if(rel MATCHES "^(gfx|docs)/" OR rel STREQUAL "tips.dat")
    if(EXISTS ${dest})
      file(SHA256 ${SOURCE}/${rel} shipped)
      file(SHA256 ${dest} installed)
      if(shipped STREQUAL installed)
        continue()
      endif()
    endif()
  elseif(EXISTS ${dest})
    continue()
  endif()
  if(rel MATCHES "^sfx/(.*)\\.ogg$")
    if(EXISTS ${TARGET}/sfx/${CMAKE_MATCH_1}.wav)
      continue()
    endif()
  endif()
  get_filename_component(dir ${dest} DIRECTORY)
  file(MAKE_DIRECTORY ${dir})
  file(COPY_FILE ${SOURCE}/${rel} ${dest})
endforeach()
