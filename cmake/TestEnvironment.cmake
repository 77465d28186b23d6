# Included by the test scripts (cmake -P): suite_own_environment(<folder>) gives the programs they
# start a HOME, XDG folders and temporary folder of the test's own under <folder>, never the user's
# settings, materials library or files, as test_environment.cpp does for the test executables.
# PATH stays: the scripts run tools of the system by name (bash, parallel, head) and every program
# of the suite by its path.
function(suite_own_environment folder)
  file(REMOVE_RECURSE ${folder})
  foreach(pair HOME=home XDG_CONFIG_HOME=home/.config XDG_DATA_HOME=home/.local/share
          XDG_STATE_HOME=home/.local/state XDG_CACHE_HOME=home/.cache XDG_CONFIG_DIRS=etc/xdg
          XDG_DATA_DIRS=share XDG_RUNTIME_DIR=runtime TMPDIR=tmp)
    string(REPLACE "=" ";" pair "${pair}")
    list(GET pair 0 variable)
    list(GET pair 1 relative)
    file(MAKE_DIRECTORY ${folder}/${relative})
    set(ENV{${variable}} ${folder}/${relative})
  endforeach()
  # Qt accepts a runtime folder only when nobody else may enter it.
  file(CHMOD ${folder}/runtime DIRECTORY_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE)
endfunction()
