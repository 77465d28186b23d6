cmake_minimum_required(VERSION 3.25)
# scripts/backanalyse-survey.sh on a folder of two one-basin sections and one file that is not a
# basin file: both sections get their project, report and log; the bad one fails alone and makes
# the whole survey fail.
# -DSOURCE=<source folder> -DWORK=<scratch folder> -DCURVALIS=<program>
file(REMOVE_RECURSE ${WORK})
include(${CMAKE_CURRENT_LIST_DIR}/../../cmake/TestEnvironment.cmake)
suite_own_environment(${WORK}-env)
file(MAKE_DIRECTORY ${WORK})
# The template's four heading lines and its first basin, bytes unchanged.
foreach(name trecho-a trecho-b)
  execute_process(COMMAND head -n 5 ${SOURCE}/curvalis/Modelo_Arquivo_Bacias.csv
                  OUTPUT_FILE ${WORK}/${name}.csv RESULT_VARIABLE rc)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "could not cut the template")
  endif()
endforeach()
file(WRITE ${WORK}/anotacoes.csv "isto não é um arquivo de bacias\n")

execute_process(COMMAND ${CMAKE_COMMAND} -E env CURVALIS=${CURVALIS}
                        bash ${SOURCE}/scripts/backanalyse-survey.sh -j 2 -t 1 ${WORK}
                RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err TIMEOUT 120)
if(rc EQUAL 0)
  message(FATAL_ERROR "the survey succeeded although anotacoes.csv is not a basin file\n${out}${err}")
endif()
foreach(name trecho-a trecho-b)
  foreach(f ${name}.bac ${name}-relatorio.csv ${name}.log)
    if(NOT EXISTS ${WORK}/${f})
      message(FATAL_ERROR "${f} missing\n${out}${err}")
    endif()
  endforeach()
  file(READ ${WORK}/${name}.log log)
  if(NOT log MATCHES "\n1;[^\n]*;boa;")
    message(FATAL_ERROR "${name}.log has no back-analysed basin:\n${log}")
  endif()
endforeach()
if(EXISTS ${WORK}/anotacoes.bac)
  message(FATAL_ERROR "a project was written for the bad file")
endif()
file(STRINGS ${WORK}/levantamento.joblog joblog)
list(LENGTH joblog lines)
if(NOT lines EQUAL 4)
  message(FATAL_ERROR "joblog: expected a heading and three jobs:\n${joblog}")
endif()
